#pragma once

#include "engine/json/Record.h"

namespace Data {

/// A record as a CBOR file. The file never chooses the type that is made. Failures raise an Engine::Error.
class BinaryIO {
public:
    template <class T>
    static void BinaryWrite(const QString& path, const T& objectToWrite) {
        Write(path, Engine::ToJson(objectToWrite));
    }

    template <class T>
    static T BinaryRead(const QString& path) {
        return Engine::FromJson<T>(Read(path), Engine::Reading::Strict);
    }

private:
    static void Write(const QString& path, const Engine::Json& document);
    static Engine::Json Read(const QString& path);
};

} // namespace Data

#pragma once

#include <QString>

/// Small values that belong to the device, kept in one file of the data folder. A value of another type than the one
/// asked for reads as the fallback. Changes are written at the end of the frame, and on the way out.
namespace Engine::Preferences {

bool HasKey(const QString& key);
int GetInt(const QString& key, int fallback = 0);
double GetFloat(const QString& key, double fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, double value);
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);

/// Starts the write now.
void Save();

} // namespace Engine::Preferences

#pragma once

#include <QStringList>

/// The verbs that take more than a line. Each raises an error that says why it failed.
namespace Tools {

class Playthrough;

void Wait(Playthrough& play, double seconds);
/// Steps until the target shows, or no longer does.
void Await(Playthrough& play, const QString& target, bool shown, double limitSeconds);
void CheckProperty(Playthrough& play, const QStringList& words);
/// `words` are the data key, then perhaps a JSON pointer, then perhaps the value to find there.
void Record(Playthrough& play, const QStringList& words);
void ServerRecord(Playthrough& play, const QStringList& words);
void Shoot(Playthrough& play, const QString& file);
void SetPaused(Playthrough& play, bool paused);
void SetFault(Playthrough& play, const QString& service, const QString& faultName);
/// Ends the ad that is playing, or else the next one, in that way.
void EndAd(Playthrough& play, const QString& how);
void SignInInBrowser(Playthrough& play, const QString& name);
/// Prints the runtime folder and the callback URL, for another start of the program to bring back.
void SignInForAnotherStart(Playthrough& play, const QString& name);
void Restart(Playthrough& play, const QString& how);

} // namespace Tools

#ifndef ASHGRAVE_PLAYEDDIALOG_H
#define ASHGRAVE_PLAYEDDIALOG_H

// A spoken dialog line the game plays through a sound stream. The modes
// play them, and the quest system waits on one until it has finished.

namespace TorvaneApi
{
class ISoundStream;
}

namespace Ashgrave
{

/// A dialog being played, or one that has nothing to play.
class CPlayedDialog
{
public:
    /// A dialog playing `theStream` (the sound module keeps it); null plays nothing.
    explicit CPlayedDialog(TorvaneApi::ISoundStream* theStream = nullptr) : stream(theStream) {}

    /// True when there is no stream, or when the stream has stopped (also
    /// after it played to its end).
    bool IsFinished() const;
    /// The stream the dialog plays; null when none.
    TorvaneApi::ISoundStream* GetStream() const { return stream; }

private:
    TorvaneApi::ISoundStream* stream;
};

}

#endif

/*
 * Forwards a message to MessagePresenter::dialog and returns the result code it gives.
 */
#include "MesajGoster.h"

#include "MessagePresenter.h"

using namespace platform;

int MesajGoster(const QString& text, std::uint8_t kind, std::uint16_t buttons,
                std::uint8_t defaultButton)
{
    return MessagePresenter::dialog(text, kind, buttons, defaultButton);
}

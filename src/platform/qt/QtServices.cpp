/*
 * Hands out pointers to this object's own members, so it must outlive any user of the returned
 * Services.
 */
#include "platform/qt/QtServices.h"

Services QtServices::AsServices()
{
    Services services;
    services.settings = &settings;
    services.prompts = &prompts;
    services.help = &help;
    services.screen = &screen;
    services.sound = &sound;
    return services;
}

void QtServices::SetOwner(QWidget* owner)
{
    prompts.SetOwner(owner);
    help.SetOwner(owner);
}

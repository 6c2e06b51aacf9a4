/*
 * Hands app pointers to its own members, which outlive the destructor's Release call.
 */
#include "support/ListeningApp.h"

#include "core/App.h"

ListeningApp::ListeningApp()
{
    Services services;
    services.prompts = &prompts;
    services.settings = &settings;
    services.sound = &player;
    app::Create(services);
}

ListeningApp::~ListeningApp() { app::Release(); }

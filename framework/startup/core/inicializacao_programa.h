#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

namespace framework {

// The title of the application.
inline const QString kTituloAplicacao = QStringLiteral("Morlan - Davudezoz Ovodivire");

// The steps of the splash window, in order.
enum class TEtapaInicializacao {
    eiConfiguracao,
    eiConexao,
    eiBanco,
    eiInterface,
    eiSessao,
    eiPronto
};
inline constexpr int kQuantidadeEtapas = 6;
// The caption of a step ("Carregando configurações…" ... "Sistema pronto").
QString LegendaEtapa(TEtapaInicializacao etapa);

// Whether the command line (argumentos[0] is the program) holds the switch "piloto",
// introduced by '-' or '/', letters in any case.
bool PedePiloto(const QStringList& argumentos);

// Evaluates the checks in order: 0 when all pass, else the 1-based position of the first
// that fails; checks after it are not evaluated.
int AvaliarVerificacoesIniciais(const std::vector<std::function<bool()>>& verificacoes);

// Runs every step in order, each also when one before it raised; afterwards the first
// error goes on to the caller.
void ExecutarEtapasSaida(const std::vector<std::function<void()>>& etapas);

// The program from the login on. Without a successful login none of the modules is
// created. The exit steps always run, also when anything before them raised; that error
// then goes on to the caller (the last-chance report).
struct TEtapasPrograma {
    std::function<bool()> Login;
    std::function<void()> IniciarSessaoMensagens;
    // The data modules and the main window, created in this order.
    std::vector<std::function<void()>> CriarModulos;
    std::function<void()> ExecutarLaco;
    std::vector<std::function<void()>> Saida;
};
// True when the login succeeded.
bool ExecutarPrograma(const TEtapasPrograma& etapas);

}  // namespace framework

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace framework {

// What a menu command opens.
enum class TTipoComandoMenu {
    Lista,        // a list tab through TfrmBasicaManutencao::AbrirPeloMenu with the rights key
    Relatorio,    // a report tab through TfrmBasicaRelatorioAba::AbrirPeloMenu
    JanelaUnica,  // one window of the class at a time, no rights check, work-tab limit
    Programa,     // a sibling program started from the program's folder
    Especial,     // a command of its own (see the class and the flags)
    Nenhum,       // runs nothing ("Meus Relatórios")
};

// How an open report tab counts as the same screen.
enum class TFiltroAbaRelatorio {
    Nenhum,
    // Only when its reference-date editor (edDataReferencia) is enabled.
    DataReferenciaHabilitada,
};

// How a modal or special command shows its window.
enum class TModoJanelaComando { Aba, Modal };

// One menu command, named by its button (or by the item minus navi_ for the settings and
// support entries, which have no button).
struct TComandoMenu {
    QString Botao;
    TTipoComandoMenu Tipo = TTipoComandoMenu::Lista;
    // The screen class to open; empty for programs, web addresses and closing.
    QString Classe;
    // The rights key; empty when the command checks no right.
    QString ChaveDireito;
    // Programs: the file name as it is shipped; whether the launch token is its argument.
    QString Programa;
    bool ComToken = false;
    TFiltroAbaRelatorio FiltroAba = TFiltroAbaRelatorio::Nenhum;
    TModoJanelaComando Modo = TModoJanelaComando::Aba;
    // Refused to non-master users with a message of its own.
    bool SomenteMaster = false;
    // Extra argument of the class method (the PIS/COFINS table kind "tpcPis"/"tpcCofins").
    QString Argumento;
};

// The command of a button (or settings entry), by name without regard to case.
std::optional<TComandoMenu> ComandoMenu(const QString& botao);
// Every command, in menu order.
const QList<TComandoMenu>& ComandosMenu();

// The five sibling programs whose entries are hidden when their file is missing:
// button name and file name.
struct TProgramaVerificado {
    QString Botao;
    QString Arquivo;
};
const QList<TProgramaVerificado>& ProgramasVerificados();

}  // namespace framework

#pragma once

#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace framework {

class TMapaMenu;
class TfrmBasicaManutencao;
class TfrmBasicaRelatorioAba;

// The handlers of the main window's commands, keyed by the command button's name (compared
// without regard to case), and the screens the modules make available to the menu, keyed by
// their window class name. A module registers its screens once, before the main window is
// shown; the window turns each menu row into a call of the screen's factory.
class TRegistroComandos {
public:
    using TAcao = std::function<void()>;
    // Opens the screen: owner (the main window) and the rights key of the command.
    using TFabricaTela = std::function<void(QWidget* owner, const QString& chaveDireitos)>;

    // A handler of its own for a button; it replaces the one derived from the menu row.
    void Registrar(const QString& botao, TAcao acao);
    TAcao Acao(const QString& botao) const;
    bool PossuiAcao(const QString& botao) const;

    // Screens by class name: list tabs (L), report tabs (R) and single windows (S).
    void RegistrarTelaLista(const QString& classe, TFabricaTela fabrica);
    void RegistrarTelaRelatorio(const QString& classe, TFabricaTela fabrica);
    void RegistrarJanelaUnica(const QString& classe, TFabricaTela fabrica);
    TFabricaTela TelaLista(const QString& classe) const;
    TFabricaTela TelaRelatorio(const QString& classe) const;
    TFabricaTela JanelaUnica(const QString& classe) const;

    // The usual factories: the list's AbrirPeloMenu (rights, second tab, tab limit), the
    // report's AbrirPeloMenu with the session user, and the single window of the class. The
    // list and report tabs are the forms' (declared above the registry): the calls resolve
    // where a module registers its screens, which includes their forms.
    template <class T, class TLista = TfrmBasicaManutencao>
    void RegistrarTelaLista(const QString& classe) {
        RegistrarTelaLista(classe, [](QWidget* owner, const QString& chave) {
            TLista::template AbrirPeloMenu<T>(owner, chave);
        });
    }
    template <class T, class TRelatorio = TfrmBasicaRelatorioAba>
    void RegistrarTelaRelatorio(const QString& classe) {
        RegistrarTelaRelatorio(classe, [](QWidget* owner, const QString& chave) {
            TRelatorio::template AbrirPeloMenu<T>(owner, UsuarioSessao(), chave);
        });
    }
    template <class T>
    void RegistrarJanelaUnica(const QString& classe) {
        RegistrarJanelaUnica(classe, [](QWidget*, const QString&) { MostrarJanelaUnica<T>(); });
    }

    // The main window's menu, handed in by the main window when it is built, for the screens
    // that list it (the users' rights tree); none before.
    void DefinirMapaMenu(const TMapaMenu* mapa) { FMapaMenu = mapa; }
    const TMapaMenu* MapaMenu() const { return FMapaMenu; }

private:
    static QString Chave(const QString& nome) { return nome.toLower(); }

    QHash<QString, TAcao> FAcoes;
    QHash<QString, TFabricaTela> FListas;
    QHash<QString, TFabricaTela> FRelatorios;
    QHash<QString, TFabricaTela> FUnicas;
    const TMapaMenu* FMapaMenu = nullptr;
};

}  // namespace framework

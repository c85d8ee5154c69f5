#pragma once

#include <QString>
#include <QVector>
#include <memory>

namespace framework {

// The right of the session user on one menu command (the name of the command's button).
// GerarArquivo stands for export and file generation; there is no separate print flag.
class TUsuarioDireito {
public:
    bool Alterar() const { return FAlterar; }
    void SetAlterar(bool v) { FAlterar = v; }
    bool Ativo() const { return FAtivo; }
    void SetAtivo(bool v) { FAtivo = v; }
    bool Excluir() const { return FExcluir; }
    void SetExcluir(bool v) { FExcluir = v; }
    bool GerarArquivo() const { return FGerarArquivo; }
    void SetGerarArquivo(bool v) { FGerarArquivo = v; }
    bool Inserir() const { return FInserir; }
    void SetInserir(bool v) { FInserir = v; }
    QString Menu() const { return FMenu; }
    void SetMenu(const QString& v) { FMenu = v; }

private:
    bool FAlterar = false;
    bool FAtivo = false;
    bool FExcluir = false;
    bool FGerarArquivo = false;
    bool FInserir = false;
    QString FMenu;
};

// Shared: a holder keeps a valid right after the list was replaced.
using IUsuarioDireito = std::shared_ptr<TUsuarioDireito>;

// The rights list of a user, in the order they were loaded.
class TUsuarioDireitos {
public:
    int Count() const { return int(FItens.size()); }
    IUsuarioDireito Items(int indice) const { return FItens.at(indice); }
    void SetItems(int indice, IUsuarioDireito direito) { FItens[indice] = std::move(direito); }
    // An empty right, appended.
    IUsuarioDireito New();
    // The first right whose menu equals the name exactly (case included); null when none.
    IUsuarioDireito Procurar(const QString& menu) const;
    void Clear() { FItens.clear(); }

private:
    QVector<IUsuarioDireito> FItens;
};

using IUsuarioDireitos = std::shared_ptr<TUsuarioDireitos>;

// Whether the list holds an active right for the menu command (found as Procurar finds it).
bool DireitoAtivo(const TUsuarioDireitos& direitos, const QString& menu);

// What a user may do on a menu command. A master user may do everything; any other user
// only what the command's right allows, and nothing without an active right.
struct TPermissaoMenu {
    bool Acessar = false;
    bool Inserir = false;
    bool Alterar = false;
    bool Excluir = false;
    bool GerarArquivo = false;
};
TPermissaoMenu PermissaoDoMenu(bool master, const TUsuarioDireitos& direitos, const QString& menu);

}  // namespace framework

#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QPointer>
#include <memory>

class QAction;

namespace platform::db {
class Connection;
}

namespace framework {

class TMapaMenu;
class TfrmUsuarioCadastro;

// "Manutenção de usuarios": the list of every user (code, name, type, connected, IP address
// and terminal). Only a master user creates, edits and deletes; every user may change his
// own password ("Alterar Senha"), a master user anyone's.
class TfrmUsuarioManutencao : public TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmUsuarioManutencao(QWidget* parent = nullptr);
    ~TfrmUsuarioManutencao() override;

    // FormCreate: its own connection, the commands, the search; then the first load.
    void Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // From the main menu (rights key "btnCadastroUsuarios").
    static TfrmUsuarioManutencao* AbrirPeloMenu(QWidget* AOwner);

    QAction* cad_AlterarSenha = nullptr;
    TfrmUsuarioCadastro* Ficha() const { return FFicha; }

    // The menu the edit tabs build their rights tree from; without one, the main window's.
    void DefinirMapaMenu(const TMapaMenu* Mapa) { FMapa = Mapa; }
    void DefinirChaveSenhas(const QString& Chave) { FChaveSenhas = Chave; }

    // Reloads the list keeping (or locating) the selected user.
    void Atualizar(int Localizar = 0);
    // The code of the current row; 0 when none.
    int CodigoSelecionado() const;
    // The commands' states after the current row or the session changed.
    void dsDadoGridDataChange();

    void cad_NovoExecute();
    void cad_EditarExecute();
    void cad_ExcluirExecute();
    void cad_AlterarSenhaClick();

private:
    void AbrirFicha(int Codigo);
    void SalvarFicha();
    void FecharFicha();
    bool MaisDeUmSelecionado() const;

    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<TfrmUsuarioCadastro> FFicha;
    const TMapaMenu* FMapa = nullptr;
    QString FChaveSenhas;
};

inline const QString kMenuCadastroUsuarios = QStringLiteral("btnCadastroUsuarios");
inline const QString kExcluirUsuarioConectado =
    QString::fromUtf8("O usuário conectado não pode excluir o próprio cadastro.");

}  // namespace framework

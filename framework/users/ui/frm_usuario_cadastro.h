#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/shell/core/perfil_usuario.h"
#include "platform/db/memory_table.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace framework {

class TMapaMenu;

// The user's registration tab ("Cadastro de Usuário"): profile, financial defaults, type
// and the rights per menu command in a tree built from the main window's menu. Embedded by
// the users' list, or shown as a dialog for the first administrator. Only a master user
// may save, except the first administrator's own registration.
class TfrmUsuarioCadastro : public TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmUsuarioCadastro(QWidget* parent = nullptr);

    // "Dados do Usuário"
    QGroupBox* gbxDadosUsuario = nullptr;
    QLineEdit* edApelido = nullptr;
    QLineEdit* edNome = nullptr;
    QDoubleSpinBox* edComissaoAV = nullptr;
    QDoubleSpinBox* edComissaoAP = nullptr;
    QDoubleSpinBox* edDescontoMaximo = nullptr;
    QCheckBox* chkAtivo = nullptr;
    // "Parâmetros Financeiros "
    QGroupBox* gbxParametros = nullptr;
    QCheckBox* chkFixaCliente = nullptr;
    QComboBox* cbNatureza = nullptr;
    QLineEdit* edHistorico = nullptr;
    QComboBox* cbTipoJuro = nullptr;
    QComboBox* cbTaxaJuro = nullptr;
    QDoubleSpinBox* edJuro = nullptr;
    QComboBox* cbTipoDesconto = nullptr;
    QDoubleSpinBox* edDesconto = nullptr;
    QCheckBox* chkAlteraPreco = nullptr;
    QCheckBox* chkPerguntaDiferenca = nullptr;
    QCheckBox* chkAlteraDescontoJuros = nullptr;
    // "Tipo": one button per user type, in TiposUsuario() order.
    QGroupBox* rgTipo = nullptr;
    QList<QRadioButton*> rbTipos;
    // "Direitos de acesso"
    QGroupBox* gbxDireitos = nullptr;
    QTreeWidget* trvMenusSistema = nullptr;
    QPushButton* btnCopiarDireitos = nullptr;
    QPushButton* btnMarcarTudo = nullptr;
    QPushButton* btnDesmarcarTudo = nullptr;

    // The main window's menu the rights tree is built from, handed in by whoever opens the
    // tab; without one the tree cannot be built.
    void DefinirMapaMenu(const TMapaMenu* Mapa) { FMapa = Mapa; }
    // The key of the stored passwords for the first-password dialog; default the
    // installation's.
    void DefinirChaveSenhas(const QString& Chave) { FChaveSenhas = Chave; }

    // Loads the user Codigo (0: a new one with the defaults) into the tab.
    void Abrir(int Codigo, bool PrimeiroAdministrador);
    // Saves the tab; false when the new user's password was not chosen. Errors raise.
    bool Gravar();
    // Gravar with its errors shown as the tab's validation warning.
    bool GravarComAviso();
    // Replaces the rights in the tree by those of another user.
    void CopiarDireitosDe(int Codigo);
    // The first administrator's dialog: save and close with OK, or close with Cancel.
    void SalvarInicial();
    void CancelarInicial();
    // The supervisor confirmation (as the company's setting asks).
    bool ConfirmarSupervisor();

    void btnCopiarDireitosClick();
    void btnMarcarTudoClick();
    void btnDesmarcarTudoClick();
    // The click on a node of the tree (a command or one of its four rights).
    void trvMenusSistemaMouseUp(QTreeWidgetItem* No);

    int Codigo() const { return FCodigo; }
    bool PrimeiroAdministrador() const { return FPrimeiroAdministrador; }
    bool AlterouDireitos() const { return FAlterouDireitos; }
    bool ConfirmacaoIndeterminada() const { return FConfirmacaoIndeterminada; }
    // The profile as the editors hold it now.
    TPerfilUsuario LerPerfil() const;
    // The rights the save would store (the current ones merged with the tree).
    QList<TDireitoPerfilUsuario> ColetarDireitos() const;
    // The tree's node of a command (the button's name); null when not listed.
    QTreeWidgetItem* NoDoMenu(const QString& Menu) const;
    static bool Marcado(const QTreeWidgetItem* No);

private:
    void ExibirPerfil(const TPerfilUsuario& Perfil);
    void MontarArvore();
    const TMapaMenu& MapaMenu() const;
    static void Marcar(QTreeWidgetItem* No, bool Valor);
    void MarcarTudo(bool Valor);

    const TMapaMenu* FMapa = nullptr;
    QString FChaveSenhas;
    int FCodigo = 0;
    bool FPrimeiroAdministrador = false;
    TPerfilUsuario FPerfil;
    platform::db::MemoryTable FNaturezas;
    QList<TDireitoPerfilUsuario> FDireitos;
    bool FAlterouDireitos = false;
    bool FConfirmacaoIndeterminada = false;
};

// The main window's initial-user check: the first administrator's registration as a dialog
// centred on the screen, its rights tree built from the main window's menu; true when it ends
// with OK (the user was saved).
bool CadastrarPrimeiroAdministrador(QWidget* parent, const TMapaMenu* Mapa);

inline const QString kMenuPrincipalNaoEncontrado =
    QString::fromUtf8("Menu da tela principal não encontrado.");
inline const QString kCodigoUsuarioInvalido =
    QString::fromUtf8("Código do usuário informado não é válido!");

}  // namespace framework

#pragma once

#include "finance/cheques/store/cheque_recebido.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TEditorMoeda;
class TfraSeletorCliente;
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations

namespace finance {

class TVinculoRascunho;

inline const QString kMenuCadastroBanco = QStringLiteral("btnCadBanco");
inline const QString kMsgCMC7Invalido = QString::fromUtf8("Código CMC7 Inválido!");
inline const QString kMsgCMC7DigitoInvalido = QString::fromUtf8("Código CMC7 digitado inválido!");

// "Dados do cheque": one received cheque typed or corrected, editable while open. Embedded by
// the cheque list and by the customer receipt (Abrir, SalvarRascunho).
class TfrmChqRecebidoCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmChqRecebidoCadastro(QWidget* parent = nullptr);

    // Opens the cheque (0: a new one with the user's defaults).
    void Abrir(qint64 Codigo);
    // False when the tab is blocked by an unknown outcome or read-only; the rules' and the
    // database's errors go to the caller.
    bool SalvarRascunho();
    TRascunhoChequeRecebido LerRascunho() const;

    // Field checks: empty when the value may stay, else the message.
    QString CHR_DTVENCIMENTOPropertiesValidate(const QDate& Data) const;
    QString CHR_DTVENCDESCONTOPropertiesValidate(const QDate& Data) const;
    // The CMC-7 line typed: empty when accepted (bank, branch, account and number filled).
    QString CHR_CMC7PropertiesValidate(const QString& Texto);
    void CHR_DTEMISSAOPropertiesEditValueChanged();
    void CHR_TPJUROPropertiesChange();
    void CHR_TPDESCONTOPropertiesChange();
    void CHR_VLRDESCONTOExit();
    void AtualizarAoAtivarAba() override;
    void BuscarCatalogo(QWidget* Lista);
    void AbrirCadastroCatalogo(bool Novo);
    void AtualizarAcoesCatalogo();
    void CalcularRascunho();

    // Where the writer comes from (the FireDAC one by default; tests replace it).
    static void DefinirPersistencia(
        std::function<std::unique_ptr<IPersistenciaChequeRecebido>()> Criar);
    // The rights on the bank registry (the user's on "btnCadBanco" by default).
    static void DefinirPermissoesCatalogo(
        std::function<bool(framework::TPermissoesCadastroSimples&)> Permissoes);

    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QLineEdit* CHR_NUMCHEQUE = nullptr;
    registrations::TLookupCodigo* CHR_IDBANCO = nullptr;
    QToolButton* btBuscarBanco = nullptr;
    QToolButton* btEditarBanco = nullptr;
    QToolButton* btIncluirBanco = nullptr;
    QLineEdit* CHR_AGENCIA = nullptr;
    QLineEdit* CHR_CONTA = nullptr;
    registrations::TLookupCodigo* CHR_IDNATLANCAMENTO = nullptr;
    QToolButton* btBuscarNatureza = nullptr;
    QLineEdit* CHR_CMC7 = nullptr;
    QLineEdit* CHR_HISTORICO = nullptr;
    platform::ui::TEditorData* CHR_DTEMISSAO = nullptr;
    platform::ui::TEditorData* CHR_DTVENCIMENTO = nullptr;
    registrations::TEditorMoeda* CHR_VALOR = nullptr;
    registrations::TGrupoOpcoes* CHR_TPJURO = nullptr;
    registrations::TGrupoOpcoes* CHR_TPTAXAJURO = nullptr;
    registrations::TEditorMoeda* CHR_VLRJURO = nullptr;
    registrations::TGrupoOpcoes* CHR_TPDESCONTO = nullptr;
    registrations::TEditorMoeda* CHR_VLRDESCONTO = nullptr;
    platform::ui::TEditorData* CHR_DTVENCDESCONTO = nullptr;
    QLabel* calc_VlrJuros = nullptr;
    QLabel* calc_VlrDescontos = nullptr;
    QLabel* calc_VlrTotal = nullptr;
    QLabel* CHR_DTCADASTRO = nullptr;
    QLabel* CHR_DTQUITACAO = nullptr;
    QPlainTextEdit* CHR_OBSERVACAO = nullptr;

    platform::db::MemoryTable Rascunho;
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable Bancos;
    TVinculoRascunho* Vinculo = nullptr;
    qint64 FCodigoGravado = 0;
    bool FGravacaoIncerta = false;
    bool FPreparando = false;

private:
    void PreencherCatalogos();
    void Gravar(const QString& Campo, const QVariant& Valor);
    bool Editavel() const;
};

}  // namespace finance

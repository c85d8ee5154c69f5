#pragma once

#include "finance/settlement/core/baixa_titulos.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <QLineEdit>
#include <functional>
#include <memory>

class QLabel;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations

namespace finance {

// An amount editor that holds the exact money; its text shows two decimals.
class TEditorValorBaixa : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditorValorBaixa(QWidget* parent = nullptr);
    platform::base::Currency Valor() const { return FValor; }
    void DefinirValor(platform::base::Currency Valor);
signals:
    void valorAlterado();

private:
    platform::base::Currency FValor;
};

inline const QString kMsgLancarDiferenca =
    QString::fromUtf8("%1, deseja lançar a diferença do recebimento?");
inline const QString kMsgConfirmarBaixa =
    QString::fromUtf8("%1, deseja realmente efetuar a baixa dos títulos?");

// "Baixa de Títulos": the settlement of what a list selected: payable titles ("PAGAR"),
// receivable titles with cheques of their customer ("RECEBER") or received cheques ("CHEQUE").
// After a settlement whose outcome is unknown it stays open with its confirmation disabled.
class TfrmTituloBaixa : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTituloBaixa(QWidget* parent = nullptr);

    // Set by the caller before Exibir.
    QString FTipo = QStringLiteral("RECEBER");
    QString FRegistros;
    QString FCheques;
    platform::base::Currency FValorPrincipal, FValorJuros, FValorDescontos, FValorTotal;
    QDateTime FDataVencimento;
    int FIDNatLancamento = 0;
    int FIdCLiente = 0;
    int FQtdeRegistros = 0;
    bool FImprComprovante = false;
    QString FMenuComprovante;
    std::function<void(TfrmTituloBaixa*)> FAoConfirmar;
    bool FBaixaIndeterminada = false;

    TEditorValorBaixa* edVlrPrincipal = nullptr;
    TEditorValorBaixa* edVlrDesconto = nullptr;
    TEditorValorBaixa* edVlrJuro = nullptr;
    TEditorValorBaixa* edVlrTotal = nullptr;
    TEditorValorBaixa* edVlrPago = nullptr;
    TEditorValorBaixa* edtDiferenca = nullptr;
    platform::ui::TEditorData* edtVencimento = nullptr;
    platform::ui::TEditorData* edtPagamento = nullptr;
    registrations::TLookupCodigo* edNatLancamento = nullptr;
    QLineEdit* edHistorico = nullptr;
    registrations::TGrupoOpcoes* rdgCaixaBanco = nullptr;
    registrations::TLookupCodigo* edBanco = nullptr;
    QLabel* lbPagamento = nullptr;
    QLabel* lbBanco = nullptr;
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable Contas;

    // The opening: lists, captions by mode and the proposed amounts.
    void Exibir();
    void Confirmar();
    // The request as the editors hold it (before the questions and the selections).
    TBaixaTitulos LerBaixa() const;

    // Where the writer comes from (CriarRepositorioBaixaTitulos by default; tests replace it).
    static void DefinirRepositorio(
        std::function<std::unique_ptr<IRepositorioBaixaTitulos>()> Criar);
    // Opens the payment receipt after a settlement that asked for it (none by default).
    static void DefinirComprovante(
        std::function<void(const TBaixaTitulos& Baixa, const QString& Menu)> Abrir);

private:
    void Recalcular();
    void DiferencaAlterada();
    void CaixaBancoAlterado();
    bool FCarregando = false;
};

}  // namespace finance

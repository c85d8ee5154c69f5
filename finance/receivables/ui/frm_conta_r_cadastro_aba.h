#pragma once

#include "finance/receivables/core/titulo_receber.h"
#include "finance/receivables/ui/frm_titulo_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <functional>

class QLabel;
class QLineEdit;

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

// The customers' list of the title screens (code, name, situation, CNPJ/CPF, address and the
// situation's text; all customers unless SomenteAtivos). The program hands over the outgoing
// invoices' list; without it the registrations' customer query serves.
using TCarregarListaClientes =
    std::function<void(platform::db::MemoryTable& Destino, bool SomenteAtivos)>;
void DefinirListaClientesTitulos(TCarregarListaClientes Carregar);
// Loads that list (the registrations' customer query when none was handed over).
void CarregarListaClientesTitulos(platform::db::MemoryTable& Destino, bool SomenteAtivos);

// "Lançamento de Conta a Receber": one receivable title typed or corrected; read-only unless
// the title is open. Embedded by the receivables window, or on its own (AbrirEdicao,
// SalvarEdicao) by the customer receipt.
class TfrmContaRCadastroAba : public TfrmTituloCadastroAba {
    Q_OBJECT
public:
    explicit TfrmContaRCadastroAba(QWidget* parent = nullptr);

    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QLineEdit* REC_NUMDOCUMENTO = nullptr;
    registrations::TEditorMoeda* REC_VALOR = nullptr;
    platform::ui::TEditorData* REC_DTEMISSAO = nullptr;
    platform::ui::TEditorData* REC_DTVENCIMENTO = nullptr;
    QLineEdit* REC_HISTORICO = nullptr;
    registrations::TLookupCodigo* REC_IDNATLANCAMENTO = nullptr;
    registrations::TLookupCodigo* REC_IDTIPODOCUMENTO = nullptr;
    QLabel* lbRestante = nullptr;
    registrations::TEditorMoeda* REC_VLRJURO = nullptr;
    registrations::TEditorMoeda* REC_VLRDESCONTO = nullptr;
    platform::ui::TEditorData* REC_DTVENCDESCONTO = nullptr;
    registrations::TGrupoOpcoes* REC_TPJURO = nullptr;
    registrations::TGrupoOpcoes* REC_TPTAXAJURO = nullptr;
    registrations::TGrupoOpcoes* REC_TPDESCONTO = nullptr;
    registrations::TLookupCodigo* REC_IDBANCOEMISSAO = nullptr;
    QLineEdit* REC_IDBANCOPAGTO = nullptr;

    void Abrir(const TTituloReceber& Dados);
    // Opens the stored title on its own; DbError "O título não foi encontrado.".
    void AbrirEdicao(qint64 Codigo);
    // The tab on its own: saved through the save flow with the edit right alone.
    bool SalvarEdicao();
    TTituloReceber LerRascunho() const;
    bool ValidarParaSalvar(const TTituloReceber& Original, const TTituloReceber& Dados);
    const TTituloReceber& OriginalEdicao() const { return FOriginalEdicao; }

    // The field checks: empty when the date may stay.
    QString REC_DTVENCIMENTOPropertiesValidate(const QDate& Data) const {
        return ValidarData(Data);
    }
    QString REC_DTVENCDESCONTOPropertiesValidate(const QDate& Data) const {
        return ValidarDataDesconto(Data);
    }
    void REC_DTEMISSAOPropertiesEditValueChanged() { EmissaoAlterada(); }
    void REC_TPJUROPropertiesEditValueChanged() { TipoJuroAlterado(); }
    void REC_TPDESCONTOPropertiesEditValueChanged() { TipoDescontoAlterado(); }
    void REC_VLRDESCONTOExit() { DescontoDeixado(); }

    // The supervisor's confirmation (the login's dialog by default; tests answer it).
    static void DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar);

protected:
    void CalcularCampos(platform::db::MemoryTable& Rascunho) override;
    void CarregarListas(platform::db::MemoryTable* Documentos) override;
    void AtualizarSeletor() override;

private:
    std::function<void(platform::db::MemoryTable&)> CarregamentoClientes() const;
    TTituloReceber FOriginalEdicao;
};

}  // namespace finance

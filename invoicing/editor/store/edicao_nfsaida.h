#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/editor/core/cobranca_nfsaida.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/core/devolucao.h"
#include "platform/base/erro.h"

// The outgoing-note editor apart from its widgets: the two drafts of one note and its writer,
// the note totals written into the header, the checks of the references and of the whole note
// before a save, the save itself with its Save state, the billing generated into the draft and
// the point-of-sale coupons carried into the note. The window binds its controls to the draft's
// tables and calls these; each database read opens a connection of its own on the definition.
namespace invoicing {

class TRascunhoNFSaidaFireDAC;
class TGravacaoNFSaida;
struct TCupomReferencia;

// The tab of the editor a refusal points the user to.
enum class TAbaNFSaida { anNenhuma, anNotasReferenciadas, anInfComplementares, anDadosNota };

// A refusal of the note's checks: the message in the system's words, the tab to show and the
// field to focus (empty: none).
class EValidacaoNFSaida : public platform::base::EErro {
public:
    EValidacaoNFSaida(const QString& mensagem, TAbaNFSaida aba = TAbaNFSaida::anNenhuma,
                      const QString& campo = QString())
        : EErro(mensagem), FAba(aba), FCampo(campo) {}
    TAbaNFSaida Aba() const { return FAba; }
    const QString& Campo() const { return FCampo; }

private:
    TAbaNFSaida FAba;
    QString FCampo;
};

// The sums of the duplicates, card instalments and cheques of the draft.
struct TPagamentoParcelado {
    Currency Crediario, Cartao, Cheque;
};

class TEdicaoNFSaida {
public:
    // The drafts of (`serie`, `numero`); a new note (`novo`) starts with `hoje`. A stored note
    // that is gone raises "A Nota de Saída selecionada não está disponível.".
    TEdicaoNFSaida(bool novo, int numero, int serie, const QDate& hoje,
                   const QString& definicao = framework::kDefinicaoConexao);
    ~TEdicaoNFSaida();
    TEdicaoNFSaida(const TEdicaoNFSaida&) = delete;
    TEdicaoNFSaida& operator=(const TEdicaoNFSaida&) = delete;

    TRascunhoNFSaidaFireDAC& Rascunho() { return *FRascunho; }
    TRascunhoNFSaidaFireDAC& Original() { return *FOriginal; }
    bool CadNovo() const { return FCadNovo; }
    bool HouveCadastro() const { return FHouveCadastro; }
    bool Indeterminada() const { return FIndeterminada; }
    // The user's name, used in the messages that address the user.
    void DefinirUsuario(const QString& nome) { FUsuario = nome; }
    // While the embedded item editor is open the save stops silently.
    void DefinirEditorItemAberto(bool aberto) { FEditorItemAberto = aberto; }
    // Whether "&Cupons" is shown; a hidden tab drops its coupons at the save.
    bool CuponsVisiveis() const;

    // Save is enabled only while the outcome is known, no save succeeded and the note is open.
    bool SalvarHabilitado() const;

    // The totals of the lines and services written into the header (each rounded to the cent),
    // when the header is being edited or inserted; not re-entered.
    void CalcularNotaFiscal();
    TPagamentoParcelado PagamentoParcelado() const;
    Currency SomaPagamentos() const;

    // The checks of the references (model "55" only) and of the whole note before a save.
    void ValidarReferenciasNFSaida();
    void ValidarNotaNFSaida();
    // The save: nothing while the item editor is open (no value); otherwise the pre-checks,
    // ValidarNotaNFSaida and the writer. A lost commit disables Save for good and passes
    // EGravacaoNFSaidaIndeterminada on.
    std::optional<int> Gravar();

    // "Gerar duplicatas": the plan's duplicates of what the cards and cheques leave, by
    // config.ini [NFE] CobrancaIgnorarDomingo (`ignorarDomingo`).
    void GerarDuplicatas(const TParcelamentoNFSaida& plano, bool ignorarDomingo);
    void LimparDuplicatas();
    // "Processa": the card instalments of what the duplicates and cheques leave.
    void ProcessarCartao(int parcelas, int intervalo, const QString& nsu,
                         const QString& autorizacao, int cartao);
    // A payment of a form, merged with its row; refused beyond what is left.
    void AdicionarPagamento(int forma, Currency valor);

    // The chosen coupons' items as lines of CFOP 5929 (CSOSN 102 outside the normal regime),
    // each coupon in one step: a coupon that fails leaves the lines and coupons as they were.
    // `progresso` is told each coupon and item.
    void ImportarCupons(const std::vector<TCupomReferencia>& cupons,
                        const std::function<void(int coo, int item)>& progresso = {});
    void ImportarCupomNFSaida(const TCupomReferencia& cupom, bool regimeNormal,
                              const std::function<void(int coo, int item)>& progresso = {});
    // Removes the coupon row of that ECF and COO and exactly the lines carrying them.
    void RemoverCupom(int ecf, int coo);

    // A sales return (type "E", finality "D") takes its lines only from the origin's key:
    // the refusal of a new line ("Inclua os produtos ..."), empty when allowed.
    QString RecusaNovoItem() const;
    // The refusal of removing a reference while a return holds lines, empty when allowed.
    QString RecusaRemoverReferencia() const;
    // The refusal of adding a referenced NF-e: the rule for one more key beside the references
    // present, and a sales return holding a reference already. Empty when allowed.
    QString RecusaAdicionarReferencia();
    // The origin of a sales return: its lines with what the stored returns of the key took
    // already deducted, chosen by `escolher`; when confirmed the referenced NF-e row and the
    // chosen lines are added in one step (a failure leaves neither) and the totals computed.
    // False when nothing was chosen. An origin with nothing left to return raises
    // EValidacaoNFSaida "A nota de origem não possui produtos disponíveis para devolução.".
    using TEscolhaItensDevolucao =
        std::function<bool(const QString& chave, const std::vector<TItemOrigemDevolucao>& itens,
                           std::vector<TItemSelecionadoDevolucao>& escolhidos)>;
    bool AdicionarNotaOrigemDevolucao(const QString& chave, const TEscolhaItensDevolucao& escolher);

    // The rows typed in the grids of duplicates, card instalments, cheques, references,
    // import additions and authorised CPF/CNPJ: the typed columns (`valores`) written over the
    // row at `linha`, or into a new row when `linha` is negative, and posted after the grid's
    // own checks: a due date before the emission date ("Erro, data não pode ser menor que a
    // data da emissão"), a duplicate of no value ("Erro, valor não é válido."), the check of a
    // reference (ValidarLinhaReferencia), the fields of the row's key. A refused row leaves the
    // table as it was and raises EValidacaoNFSaida.
    void GravarLinhaDetalhe(TDetalheNFSaida detalhe, int linha, const QVariantMap& valores);
    void RemoverLinhaDetalhe(TDetalheNFSaida detalhe, int linha);
    // The check of the referenced-NF-e, coupon or manual row about to be posted (the table's
    // current row): its kind beside the references present and, for a key, its composition,
    // a repetition, its print type and, for a complementary note, the issuer.
    void ValidarLinhaReferencia(TDetalheNFSaida detalhe);
    // The checks of a key while it is typed (composition, check digit, the kind of its model);
    // empty when it passes.
    QString ValidarChaveDigitada(const QString& chave);

    // The rule of references for one more document of `tipo` (55, 65, 1, or 2 for a coupon
    // without key) given `quantidade` already present; empty when allowed.
    QString ValidarTipoReferencia(int tipo, int quantidade);

private:
    bool PossuiCFOPCupom();
    void PostarPendentes();
    void ValidarDevolucao();

    QString FDefinicao;
    std::unique_ptr<TRascunhoNFSaidaFireDAC> FOriginal;
    std::unique_ptr<TRascunhoNFSaidaFireDAC> FRascunho;
    std::unique_ptr<TGravacaoNFSaida> FGravacao;
    bool FCadNovo = false;
    bool FHouveCadastro = false;
    bool FIndeterminada = false;
    bool FEditorItemAberto = false;
    bool FCalculandoTotais = false;
    QString FUsuario;
};

}  // namespace invoicing

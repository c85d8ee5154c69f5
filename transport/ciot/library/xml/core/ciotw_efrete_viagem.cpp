// The e-Frete requests that add trips (AdicionarViagem) and payments (AdicionarPagamento) to a
// declared operation and the one that closes it (EncerrarOperacaoTransporte).

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_efrete.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_comum.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_formatos.h"

namespace transport::ciot {

using namespace efrete;

namespace {

using W = TCIOTW_eFrete;

// Passed as one block to GerarTolerancia, so the order of the three IDs matters.
const char* const kTolerancia[] = {"AP50", "AP51", "AP52"};

// The trip's bank group when trips are added. It shares its alert IDs with the closing's format
// below and differs from it just in the prefixes, obj2: here and obj: there.
const W::TFormatoBanco kBancoViagem = {"obj2:", "obj2:", "AP32", {"AP33", "AP34", "AP35", "AP36"},
                                       kSempre, false};
const W::TFormatoBanco kBancoViagemEncerramento = {
    "obj:", "obj:", "AP32", {"AP33", "AP34", "AP35", "AP36"}, kSempre, false};
// The payment's bank group has IDs of its own, and its last flag is true where the trip formats
// have false. The payment formats below keep a pointer to it, so it must live as long as they do.
const W::TFormatoBanco kBancoPagamento = {
    "obj2:", "obj2:", "AP75", {"AP76", "AP77", "AP78", "AP79"}, kSempre, true};
// The one bank format whose two prefixes differ, enc: and obj:, so they cannot be swapped or
// merged.
const W::TFormatoBanco kBancoPagamentoEncerramento = {
    "enc:", "obj:", "AP75", {"AP76", "AP77", "AP78", "AP79"}, kSempre, true};

// The initialisers go by position, and several neighbours share a type, so a swapped pair of
// strings or flags would still compile.
const W::TFormatoPagamento kPagamentoAdicionarViagem = {"adic:",
                                                        "Pagamento",
                                                        "AP68",
                                                        CamposPagamentoAntes(),
                                                        CamposPagamentoDepois(),
                                                        &kBancoPagamento,
                                                        true,
                                                        "AP81",
                                                        kSempre,
                                                        false,
                                                        nullptr};
// Equal to the format above except for the flag after the bank format, true there and false here.
// A change to the shared IDs or field lists has to be made in both.
const W::TFormatoPagamento kPagamentoAdicionarPagamento = {"adic:",
                                                           "Pagamento",
                                                           "AP68",
                                                           CamposPagamentoAntes(),
                                                           CamposPagamentoDepois(),
                                                           &kBancoPagamento,
                                                           false,
                                                           "AP81",
                                                           kSempre,
                                                           false,
                                                           nullptr};
// The closing's payment: its identifier, release date, value and type before the bank group, the
// additional information after it, all under "enc:".
const W::TFormatoPagamento kPagamentoEncerramento = {"enc:",
                                                     "Pagamento",
                                                     "AP68",
                                                     CamposPagamentoAntes().first(4),
                                                     CamposPagamentoDepois().first(1),
                                                     &kBancoPagamentoEncerramento,
                                                     false,
                                                     nullptr,
                                                     kSempre,
                                                     false,
                                                     "enc:"};

// Unlike the closing's trips and payments, which are under enc:, the taxes go out under obj:.
const W::TFormatoImpostos kImpostosEncerramento = {
    "obj:", "obj:", "AP61", {"AP62", "AP63", "AP64", "AP65", "AP66"}, "AP67", kSempre};

}  // namespace

// Writes the operation code, the trips, the payments and the flag, in that order. Both groups
// appear even when their collections are empty. The flag is written without setting the prefix
// again, so the two methods called before it have to hand back the obj: they found; each holds a
// guard of its own.
void TCIOTW_eFrete::GerarAdicionarViagem() {
    const TAdicionarViagem& a = CIOT->AdicionarViagem();
    // Has to be a named local: a temporary would be destroyed at the end of this statement instead
    // of at the end of the method.
    TPrefixoGuardado guarda(Gerador(), "obj:");
    GerarCodigoOperacao(a.CodigoIdentificacaoOperacao);
    GerarViagensAdicionarViagem();
    GerarListaPagamentos(a.Pagamentos(), "adic:", kPagamentoAdicionarViagem);
    Campo(T::tcStr, "AP259", "NaoAdicionarParcialmente", 1, 1, kSempre,
          Booleano(a.NaoAdicionarParcialmente));
}

// Uses the same list writer as the trip request but another format. An empty collection still
// gives a Pagamentos group, since the list writer does not check the count.
void TCIOTW_eFrete::GerarAdicionarPagamento() {
    const TAdicionarPagamento& a = CIOT->AdicionarPagamento();
    TPrefixoGuardado guarda(Gerador(), "adic:");
    GerarCodigoOperacao(a.CodigoIdentificacaoOperacao);
    GerarListaPagamentos(a.Pagamentos(), "adic:", kPagamentoAdicionarPagamento);
}

// Closes the operation: code and weight, then trips, payments and taxes, then the two counts. The
// three groups in the middle are left out when they have nothing to say: the trips and taxes
// decide it in their own methods, the payments here.
void TCIOTW_eFrete::GerarEncerramento() {
    const TEncerrarOperacao& e = CIOT->EncerrarOperacao();
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "obj:");
    Campo(T::tcStr, "QP02", "CodigoIdentificacaoOperacao", 1, 1, kSempre,
          e.CodigoIdentificacaoOperacao);
    Campo(T::tcDe2, "QP03", "PesoCarga", 1, 1, kSeInformado, e.PesoCarga);
    GerarViagensEncerramento();
    // Without payments the closing has no payments group.
    if (e.Pagamentos().Count() > 0)
        GerarListaPagamentos(e.Pagamentos(), "enc:", kPagamentoEncerramento);
    GerarImpostosEncerramento();
    // Set explicitly because the counts belong to the request itself, whatever prefix the groups
    // before them used.
    g.Prefixo = QStringLiteral("obj:");
    Campo(T::tcInt, "AP254", "QuantidadeSaques", 1, 1, kSeInformado, e.QuantidadeSaques);
    Campo(T::tcInt, "AP255", "QuantidadeTransferencias", 1, 1, kSeInformado,
          e.QuantidadeTransferencias);
}

// Writes the trips to be added. The prefix moves between adic: for the trip and obj2: for its
// values and payment, so it is set back before anything that belongs to the trip.
void TCIOTW_eFrete::GerarViagensAdicionarViagem() {
    static const TFormatoNota kNota = {false, nullptr, false};
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "adic:");
    const TViagemCollection& viagens = CIOT->AdicionarViagem().Viagens();
    // The wrapper is written even without trips.
    Grupo("Viagens", "AP12");
    for (int i = 0; i < viagens.Count(); ++i) {
        const TViagemCollectionItem& v = viagens[i];
        // Opens Viagem and leaves it open; the FimGrupo at the end of the loop body closes it. The
        // last argument limits the bank data to bank transfers.
        AbrirViagemComPagamento(v, "adic:", true, "obj2:", kBancoViagem, true);
        // Each note is a NotasFiscais element of its own, without a NotaFiscal level.
        const TNotaFiscalCollection& notas = v.NotasFiscais();
        for (int k = 0; k < notas.Count(); ++k)
            GerarNotaDaViagem(notas[k], "NotasFiscais", "adic:", kNota);
        // Needed above all for a trip without notes: the prefix is then still the obj2: of the
        // payment part, and the distance and the closing tag would go out under it.
        g.Prefixo = QStringLiteral("adic:");
        Campo(T::tcInt, "AP18", "DistanciaPercorrida", 1, 5, kSempre, v.DistanciaPercorrida);
        FimGrupo("Viagem");
    }
    g.Prefixo = QStringLiteral("adic:");
    FimGrupo("Viagens");
}

// Opens the trip's group and writes its fields; the caller must close it. The first five entries
// of CamposViagem are always written and the rest are the coordinates, so a new field placed among
// the first five would push one of them out of the short form.
void TCIOTW_eFrete::AbrirViagem(const TViagemCollectionItem& v, const char* prefixo,
                                const char* grupo, const char* id, bool daOperacao,
                                bool comCoordenadas) {
    // Set without a guard, so the trip's prefix is still in force when this returns.
    Gerador().Prefixo = L(prefixo);
    Grupo(grupo, id);
    for (const auto& c : comCoordenadas ? CamposViagem() : CamposViagem().first(5))
        Campo(c, v, daOperacao);
}

// The part common to both trip lists: the open Viagem, its values, the payment type and the bank
// data. On return the group is still open and the prefix is no longer the trip's, so callers set
// it again before writing on.
void TCIOTW_eFrete::AbrirViagemComPagamento(const TViagemCollectionItem& v, const char* prefixo,
                                            bool comCoordenadas, const char* prefixoPagamento,
                                            const TFormatoBanco& banco, bool soTransferencia) {
    AbrirViagem(v, prefixo, "Viagem", "AP12", false, comCoordenadas);
    GerarValores(v.Valores(), prefixoPagamento, 20, false);
    Gerador().Prefixo = L(prefixoPagamento);
    Campo(T::tcStr, "AP31", "TipoPagamento", 1, 20, kSempre,
          TipoPagamentoCIOTToStr(v.TipoPagamento));
    // Two conditions: there must be bank data, and when soTransferencia is set the type must also
    // be a bank transfer. A trip of another type with bank data thus loses the bank group when
    // added but keeps it at the closing.
    if ((!soTransferencia || v.TipoPagamento == TpTipoPagamento::TransferenciaBancaria) &&
        TemDadosBancarios(v.InformacoesBancarias()))
        GerarInformacoesBancarias(v.InformacoesBancarias(), banco);
}

// Writes one note under the element name the caller chooses: NotasFiscais when adding trips,
// NotaFiscal inside a wrapper at the closing. It returns with the prefix set to prefixo.
void TCIOTW_eFrete::GerarNotaDaViagem(const TNotaFiscalCollectionItem& n, const char* grupo,
                                      const char* prefixo, const TFormatoNota& f) {
    dfe::TGerador& g = Gerador();
    g.Prefixo = L(prefixo);
    Grupo(grupo, "AP38");
    GerarCamposNota(n, f);
    // A tolerance of zero or less writes no group at all.
    if (n.ToleranciaDePerdaDeMercadoria().Valor > 0)
        GerarTolerancia(n.ToleranciaDePerdaDeMercadoria(), prefixo, kTolerancia);
    // The fields and the tolerance may have changed the prefix, and the closing tag must match the
    // one that opened the group.
    g.Prefixo = L(prefixo);
    FimGrupo(grupo);
}

// Writes the wrapper and its payments, the wrapper even for an empty list. The prefix is not set
// again before the closing tag, so GerarPagamento has to return with the one the wrapper opened
// under; the three calls pass a format whose first prefix equals prefixo.
void TCIOTW_eFrete::GerarListaPagamentos(const TPagamentoCollection& pagamentos,
                                         const char* prefixo, const TFormatoPagamento& f) {
    TPrefixoGuardado guarda(Gerador(), prefixo);
    Grupo("Pagamentos", "AP68");
    for (int i = 0; i < pagamentos.Count(); ++i)
        GerarPagamento(pagamentos[i], f);
    FimGrupo("Pagamentos");
}

// The closing's trips differ from the added ones: no coordinates, no distance, and notes gathered
// in one NotasFiscais group.
void TCIOTW_eFrete::GerarViagensEncerramento() {
    static const TFormatoNota kNota = {false, "enc:", true};
    const TViagemCollection& viagens = CIOT->EncerrarOperacao().Viagens();
    // Returns before the group is opened, so a closing without trips has no Viagens element,
    // unlike the trip request.
    if (viagens.Count() == 0)
        return;
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "enc:");
    Grupo("Viagens", "AP12");
    for (int i = 0; i < viagens.Count(); ++i) {
        const TViagemCollectionItem& v = viagens[i];
        // The bank data whatever the payment type.
        AbrirViagemComPagamento(v, "enc:", false, "obj:", kBancoViagemEncerramento, false);
        const TNotaFiscalCollection& notas = v.NotasFiscais();
        if (notas.Count() > 0) {
            // The payment part left the prefix at obj:. The notes then return with enc:, so the
            // wrapper closes correctly without another assignment.
            g.Prefixo = QStringLiteral("enc:");
            Grupo("NotasFiscais", "AP37");
            for (int k = 0; k < notas.Count(); ++k)
                GerarNotaDaViagem(notas[k], "NotaFiscal", "enc:", kNota);
            FimGrupo("NotasFiscais");
        }
        // Without notes the prefix is still obj: here, and Viagem would close under the wrong one.
        g.Prefixo = QStringLiteral("enc:");
        FimGrupo("Viagem");
    }
    FimGrupo("Viagens");
}

void TCIOTW_eFrete::GerarImpostosEncerramento() {
    const TImpostos& i = CIOT->EncerrarOperacao().Impostos();
    // One positive amount is enough for the group: with ISSQN 1.50 and the rest 0 it is written,
    // and all five amounts are passed on. If none is above zero, nothing is written.
    if (i.IRRF <= 0 && i.SestSenat <= 0 && i.INSS <= 0 && i.ISSQN <= 0 && i.OutrosImpostos <= 0)
        return;
    GerarCamposImpostos(i, kImpostosEncerramento);
}

}  // namespace transport::ciot

// The e-Frete requests that add trips (AdicionarViagem) and payments (AdicionarPagamento) to a
// declared operation and the one that closes it (EncerrarOperacaoTransporte).

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_efrete.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_comum.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_formatos.h"

namespace transport::ciot {

using namespace efrete;

namespace {

using T = dfe::TFxTipoCampo;
using W = TCIOTW_eFrete;

// Note fields of AdicionarViagem; the closing writes them all under "enc:", with the unloaded
// quantity after the loaded one.
#define EF_NOTA(expr) [](const TNotaFiscalCollectionItem& n) -> QVariant { return expr; }
const TCampoNota kCamposNota[] = {
    {"Numero", "adic:", T::tcStr, kSeInformado, "AP39", 1, 1, EF_NOTA(n.Numero)},
    {"Serie", "adic:", T::tcStr, kSeInformado, "AP40", 1, 1, EF_NOTA(n.Serie)},
    {"Data", "adic:", T::tcDatHor, kSempre, "AP41", 1, 1, EF_NOTA(DataHora(n.Data))},
    {"ValorTotal", "adic:", T::tcDe2, kSempre, "AP42", 1, 1, EF_NOTA(n.ValorTotal)},
    {"ValorDaMercadoriaPorUnidade", "adic:", T::tcDe4, kSempre, "AP43", 1, 1,
     EF_NOTA(n.ValorDaMercadoriaPorUnidade)},
    {"CodigoNCMNaturezaCarga", "adic:", T::tcInt, kSempre, "AP44", 1, 4,
     EF_NOTA(n.CodigoNCMNaturezaCarga)},
    {"DescricaoDaMercadoria", "adic:", T::tcStr, kSeInformado, "AP45", 1, 1,
     EF_NOTA(n.DescricaoDaMercadoria)},
    {"UnidadeDeMedidaDaMercadoria", "obj:", T::tcStr, kSempre, "AP46", 1, 1,
     EF_NOTA(UnidadeDeMedidaToStr(n.UnidadeDeMedidaDaMercadoria))},
    {"TipoDeCalculo", "obj:", T::tcStr, kSempre, "AP47", 1, 1,
     EF_NOTA(ViagemTipoDeCalculoToStr(n.TipoDeCalculo))},
    {"ValorDoFretePorUnidadeDeMercadoria", "adic:", T::tcDe4, kSempre, "AP48", 1, 1,
     EF_NOTA(n.ValorDoFretePorUnidadeDeMercadoria)},
    {"QuantidadeDaMercadoriaNoEmbarque", "adic:", T::tcDe5, kSempre, "AP49", 1, 1,
     EF_NOTA(n.QuantidadeDaMercadoriaNoEmbarque)},
    {"QuantidadeDaMercadoriaNoDesembarque", "enc:", T::tcDe5, kSempre, "AP49", 1, 1,
     EF_NOTA(n.QuantidadeDaMercadoriaNoDesembarque), "", true},
};
#undef EF_NOTA

const char* const kTolerancia[] = {"AP50", "AP51", "AP52"};

#define EF_PAG(expr) [](const TPagamentoCollectionItem& p) -> QVariant { return expr; }
// clang-format off
const TCampoPagamento kPagamentoAntes[] = {
    {"IdPagamentoCliente", "adic:", T::tcStr, kSeInformado, "AP69", 1, 1,
     EF_PAG(p.IdPagamentoCliente), kDescIdPagamento},
    {"DataDeLiberacao", "adic:", T::tcDatHor, kSempre, "AP70", 1, 1,
     EF_PAG(DataHora(p.DataDeLiberacao)), kDescDataLiberacao},
    {"Valor", "adic:", T::tcDe2, kSempre, "AP71", 1, 1, EF_PAG(p.Valor), kDescValor},
    {"TipoPagamento", "obj2:", T::tcStr, kSempre, "AP72", 1, 1,
     EF_PAG(TipoPagamentoCIOTToStr(p.TipoPagamento)), kDescTipoPagamento},
    {"Categoria", "obj2:", T::tcStr, kSempre, "AP73", 1, 1,
     EF_PAG(TipoCategoriaPagamentoToStr(p.Categoria)), kDescCategoria},
    {"Documento", "adic:", T::tcStr, kSeInformado, "AP74", 1, 1, EF_PAG(p.Documento),
     kDescDocumento},
    {"IndicadorPagamento", "adic:", T::tcStr, kSempre, "AP74", 1, 1,
     EF_PAG(p.IndicadorPagamento), kDescIndicador},
    {"CpfCnpjCreditado", "adic:", T::tcStr, kSempre, "AP74", 1, 1, EF_PAG(p.CpfCnpjCreditado),
     kDescCreditado},
    {"NumeroParcela", "adic:", T::tcInt, kSeInformado, "AP74", 1, 1, EF_PAG(p.NumeroParcela),
     kDescParcela},
};
const TCampoPagamento kPagamentoDepois[] = {
    {"InformacaoAdicional", "adic:", T::tcStr, kSeInformado, "AP80", 1, 1,
     EF_PAG(p.InformacaoAdicional), ""},
    {"TipoChavePix", "adic:", T::tcStr, kSeInformado, "AP80", 1, 1, EF_PAG(p.TipoChavePix), ""},
    {"ValorChavePix", "adic:", T::tcStr, kSeInformado, "AP80", 1, 77, EF_PAG(p.ValorChavePix),
     ""},
    {"IdentificadorPix", "adic:", T::tcStr, kSeInformado, "AP80", 1, 32,
     EF_PAG(p.IdentificadorPix), ""},
};
const TCampoPagamento kPagamentoEncerramentoAntes[] = {
    {"IdPagamentoCliente", "enc:", T::tcStr, kSeInformado, "AP69", 1, 1,
     EF_PAG(p.IdPagamentoCliente), kDescIdPagamento},
    {"DataDeLiberacao", "enc:", T::tcDatHor, kSempre, "AP70", 1, 1,
     EF_PAG(DataHora(p.DataDeLiberacao)), kDescDataLiberacao},
    {"Valor", "enc:", T::tcDe2, kSempre, "AP71", 1, 1, EF_PAG(p.Valor), kDescValor},
    {"TipoPagamento", "enc:", T::tcStr, kSempre, "AP72", 1, 1,
     EF_PAG(TipoPagamentoCIOTToStr(p.TipoPagamento)), kDescTipoPagamento},
};
const TCampoPagamento kPagamentoEncerramentoDepois[] = {
    {"InformacaoAdicional", "enc:", T::tcStr, kSeInformado, "AP80", 1, 1,
     EF_PAG(p.InformacaoAdicional), ""},
};
// clang-format on
#undef EF_PAG

const W::TFormatoBanco kBancoViagem = {"obj2:", "obj2:", "AP32", {"AP33", "AP34", "AP35", "AP36"},
                                       kSempre, false};
const W::TFormatoBanco kBancoViagemEncerramento = {
    "obj:", "obj:", "AP32", {"AP33", "AP34", "AP35", "AP36"}, kSempre, false};
const W::TFormatoBanco kBancoPagamento = {
    "obj2:", "obj2:", "AP75", {"AP76", "AP77", "AP78", "AP79"}, kSempre, true};
const W::TFormatoBanco kBancoPagamentoEncerramento = {
    "enc:", "obj:", "AP75", {"AP76", "AP77", "AP78", "AP79"}, kSempre, true};

const W::TFormatoPagamento kPagamentoAdicionarViagem = {
    "adic:",          "Pagamento", "AP68", kPagamentoAntes, kPagamentoDepois,
    &kBancoPagamento, true,        "AP81", kSempre};
const W::TFormatoPagamento kPagamentoAdicionarPagamento = {
    "adic:",          "Pagamento", "AP68", kPagamentoAntes, kPagamentoDepois,
    &kBancoPagamento, false,       "AP81", kSempre};
const W::TFormatoPagamento kPagamentoEncerramento = {"enc:",
                                                     "Pagamento",
                                                     "AP68",
                                                     kPagamentoEncerramentoAntes,
                                                     kPagamentoEncerramentoDepois,
                                                     &kBancoPagamentoEncerramento,
                                                     false,
                                                     nullptr,
                                                     kSempre};

const W::TFormatoImpostos kImpostosEncerramento = {
    "obj:", "obj:", "AP61", {"AP62", "AP63", "AP64", "AP65", "AP66"}, "AP67", kSempre};

}  // namespace

void TCIOTW_eFrete::GerarAdicionarViagem() {
    const TAdicionarViagem& a = CIOT->AdicionarViagem();
    TPrefixoGuardado guarda(Gerador(), "obj:");
    GerarCodigoOperacao(a.CodigoIdentificacaoOperacao);
    GerarViagensAdicionarViagem();
    GerarPagamentosAdicionarViagem();
    Campo(T::tcStr, "AP259", "NaoAdicionarParcialmente", 1, 1, kSempre,
          Booleano(a.NaoAdicionarParcialmente));
}

void TCIOTW_eFrete::GerarAdicionarPagamento() {
    const TAdicionarPagamento& a = CIOT->AdicionarPagamento();
    TPrefixoGuardado guarda(Gerador(), "adic:");
    GerarCodigoOperacao(a.CodigoIdentificacaoOperacao);
    GerarPagamentosAdicionarPagamento();
}

void TCIOTW_eFrete::GerarEncerramento() {
    const TEncerrarOperacao& e = CIOT->EncerrarOperacao();
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "obj:");
    Campo(T::tcStr, "QP02", "CodigoIdentificacaoOperacao", 1, 1, kSempre,
          e.CodigoIdentificacaoOperacao);
    Campo(T::tcDe2, "QP03", "PesoCarga", 1, 1, kSeInformado, e.PesoCarga);
    GerarViagensEncerramento();
    GerarPagamentosEncerramento();
    GerarImpostosEncerramento();
    g.Prefixo = QStringLiteral("obj:");
    Campo(T::tcInt, "AP254", "QuantidadeSaques", 1, 1, kSeInformado, e.QuantidadeSaques);
    Campo(T::tcInt, "AP255", "QuantidadeTransferencias", 1, 1, kSeInformado,
          e.QuantidadeTransferencias);
}

void TCIOTW_eFrete::GerarViagensAdicionarViagem() {
    static const TFormatoNota kNota = {kCamposNota, nullptr, false};
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "adic:");
    const TViagemCollection& viagens = CIOT->AdicionarViagem().Viagens();
    // The wrapper is written even without trips.
    Grupo("Viagens", "AP12");
    for (int i = 0; i < viagens.Count(); ++i) {
        const TViagemCollectionItem& v = viagens[i];
        g.Prefixo = QStringLiteral("adic:");
        Grupo("Viagem", "AP12");
        Campo(T::tcStr, "AP13", "DocumentoViagem", 1, 1, kSeInformado, v.DocumentoViagem);
        Campo(T::tcInt, "AP14", "CodigoMunicipioOrigem", 1, 7, kSempre, v.CodigoMunicipioOrigem);
        Campo(T::tcInt, "AP15", "CodigoMunicipioDestino", 1, 7, kSempre, v.CodigoMunicipioDestino);
        Campo(T::tcStr, "AP16", "CepOrigem", 1, 1, kSeInformado, v.CepOrigem);
        Campo(T::tcStr, "AP17", "CepDestino", 1, 1, kSeInformado, v.CepDestino);
        Campo(T::tcDe6, "AP17", "LatitudeOrigem", 1, 1, kSeInformado, v.LatitudeOrigem);
        Campo(T::tcDe6, "AP17", "LongitudeOrigem", 1, 1, kSeInformado, v.LongitudeOrigem);
        Campo(T::tcDe6, "AP17", "LatitudeDestino", 1, 1, kSeInformado, v.LatitudeDestino);
        Campo(T::tcDe6, "AP17", "LongitudeDestino", 1, 1, kSeInformado, v.LongitudeDestino);
        GerarValores(v.Valores(), "obj2:", 20, false);
        g.Prefixo = QStringLiteral("obj2:");
        Campo(T::tcStr, "AP31", "TipoPagamento", 1, 20, kSempre,
              TipoPagamentoCIOTToStr(v.TipoPagamento));
        if (v.TipoPagamento == TpTipoPagamento::TransferenciaBancaria &&
            TemDadosBancarios(v.InformacoesBancarias()))
            GerarInformacoesBancarias(v.InformacoesBancarias(), kBancoViagem);
        // Each note is a NotasFiscais element of its own, without a NotaFiscal level.
        const TNotaFiscalCollection& notas = v.NotasFiscais();
        for (int k = 0; k < notas.Count(); ++k) {
            const TNotaFiscalCollectionItem& n = notas[k];
            g.Prefixo = QStringLiteral("adic:");
            Grupo("NotasFiscais", "AP38");
            GerarCamposNota(n, kNota);
            if (n.ToleranciaDePerdaDeMercadoria().Valor > 0)
                GerarTolerancia(n.ToleranciaDePerdaDeMercadoria(), "adic:", kTolerancia);
            g.Prefixo = QStringLiteral("adic:");
            FimGrupo("NotasFiscais");
        }
        g.Prefixo = QStringLiteral("adic:");
        Campo(T::tcInt, "AP18", "DistanciaPercorrida", 1, 5, kSempre, v.DistanciaPercorrida);
        FimGrupo("Viagem");
    }
    g.Prefixo = QStringLiteral("adic:");
    FimGrupo("Viagens");
}

void TCIOTW_eFrete::GerarPagamentosAdicionarViagem() {
    TPrefixoGuardado guarda(Gerador(), "adic:");
    const TPagamentoCollection& pagamentos = CIOT->AdicionarViagem().Pagamentos();
    Grupo("Pagamentos", "AP68");
    for (int i = 0; i < pagamentos.Count(); ++i)
        GerarPagamento(pagamentos[i], kPagamentoAdicionarViagem);
    FimGrupo("Pagamentos");
}

void TCIOTW_eFrete::GerarPagamentosAdicionarPagamento() {
    TPrefixoGuardado guarda(Gerador(), "adic:");
    const TPagamentoCollection& pagamentos = CIOT->AdicionarPagamento().Pagamentos();
    Grupo("Pagamentos", "AP68");
    for (int i = 0; i < pagamentos.Count(); ++i)
        GerarPagamento(pagamentos[i], kPagamentoAdicionarPagamento);
    FimGrupo("Pagamentos");
}

void TCIOTW_eFrete::GerarViagensEncerramento() {
    static const TFormatoNota kNota = {kCamposNota, "enc:", true};
    const TViagemCollection& viagens = CIOT->EncerrarOperacao().Viagens();
    if (viagens.Count() == 0)
        return;
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, "enc:");
    Grupo("Viagens", "AP12");
    for (int i = 0; i < viagens.Count(); ++i) {
        const TViagemCollectionItem& v = viagens[i];
        g.Prefixo = QStringLiteral("enc:");
        Grupo("Viagem", "AP12");
        Campo(T::tcStr, "AP13", "DocumentoViagem", 1, 1, kSeInformado, v.DocumentoViagem);
        Campo(T::tcInt, "AP14", "CodigoMunicipioOrigem", 1, 7, kSempre, v.CodigoMunicipioOrigem);
        Campo(T::tcInt, "AP15", "CodigoMunicipioDestino", 1, 7, kSempre, v.CodigoMunicipioDestino);
        Campo(T::tcStr, "AP16", "CepOrigem", 1, 1, kSeInformado, v.CepOrigem);
        Campo(T::tcStr, "AP17", "CepDestino", 1, 1, kSeInformado, v.CepDestino);
        GerarValores(v.Valores(), "obj:", 20, false);
        g.Prefixo = QStringLiteral("obj:");
        Campo(T::tcStr, "AP31", "TipoPagamento", 1, 20, kSempre,
              TipoPagamentoCIOTToStr(v.TipoPagamento));
        // Whatever the payment type.
        if (TemDadosBancarios(v.InformacoesBancarias()))
            GerarInformacoesBancarias(v.InformacoesBancarias(), kBancoViagemEncerramento);
        const TNotaFiscalCollection& notas = v.NotasFiscais();
        if (notas.Count() > 0) {
            g.Prefixo = QStringLiteral("enc:");
            Grupo("NotasFiscais", "AP37");
            for (int k = 0; k < notas.Count(); ++k) {
                const TNotaFiscalCollectionItem& n = notas[k];
                g.Prefixo = QStringLiteral("enc:");
                Grupo("NotaFiscal", "AP38");
                GerarCamposNota(n, kNota);
                if (n.ToleranciaDePerdaDeMercadoria().Valor > 0)
                    GerarTolerancia(n.ToleranciaDePerdaDeMercadoria(), "enc:", kTolerancia);
                g.Prefixo = QStringLiteral("enc:");
                FimGrupo("NotaFiscal");
            }
            FimGrupo("NotasFiscais");
        }
        g.Prefixo = QStringLiteral("enc:");
        FimGrupo("Viagem");
    }
    FimGrupo("Viagens");
}

void TCIOTW_eFrete::GerarPagamentosEncerramento() {
    const TPagamentoCollection& pagamentos = CIOT->EncerrarOperacao().Pagamentos();
    if (pagamentos.Count() == 0)
        return;
    TPrefixoGuardado guarda(Gerador(), "enc:");
    Grupo("Pagamentos", "AP68");
    for (int i = 0; i < pagamentos.Count(); ++i)
        GerarPagamento(pagamentos[i], kPagamentoEncerramento);
    FimGrupo("Pagamentos");
}

void TCIOTW_eFrete::GerarImpostosEncerramento() {
    const TImpostos& i = CIOT->EncerrarOperacao().Impostos();
    if (i.IRRF <= 0 && i.SestSenat <= 0 && i.INSS <= 0 && i.ISSQN <= 0 && i.OutrosImpostos <= 0)
        return;
    GerarCamposImpostos(i, kImpostosEncerramento);
}

}  // namespace transport::ciot

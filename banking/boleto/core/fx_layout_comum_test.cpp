// The pieces several bank layouts now share: a change here changes every layout that uses
// them, so each table is checked against what those layouts' own documents give.
#include "banking/boleto/core/fx_layout_comum.h"

#include <gtest/gtest.h>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

using enum TipoCampoCnab;

// The movement codes of the CNAB 240 remittances of Banco da Amazônia and Banco do Brasil,
// which both take them from MovimentoRemessaFebraban240.
TEST(LayoutComum, MovimentosFebraban240DosLeiautesQueOsUsam) {
    const struct {
        TFxTipoOcorrencia tipo;
        const char* codigo;
    } kEsperados[] = {
        {toRemessaRegistrar, "01"},
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaConcederDesconto, "07"},
        {toRemessaCancelarDesconto, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "10"},
        {toRemessaAlterarNomeEnderecoSacado, "12"},
        {toRemessaDispensarJuros, "31"},
        // Kinds the table does not name register the title.
        {toRemessaSustarProtestoManterCarteira, "01"},
        {toRemessaAlterarValorTitulo, "01"},
    };
    for (const auto& e : kEsperados) {
        EXPECT_EQ(MovimentoRemessaFebraban240(e.tipo), QLatin1String(e.codigo)) << e.codigo;
    }
}

// Banese and Banestes write positions 143-149 from EmissaoPorResponsavel400.
TEST(LayoutComum, EmissaoPorResponsavelDeBaneseEBanestes) {
    const struct {
        TFxResponEmissao responsavel;
        const char* agencia;
        const char* emissao;
    } kEsperados[] = {
        {tbCliEmite, "00501", "01"},
        {tbBancoNaoReemite, "00501", "01"},
        {tbBancoEmite, "00000", "21"},
        {tbBancoReemite, "00000", "21"},
    };
    for (const auto& e : kEsperados) {
        const EmissaoRemessa400 r = EmissaoPorResponsavel400(e.responsavel, QStringLiteral("x"));
        EXPECT_EQ(r.agenciaCobradora, QLatin1String(e.agencia));
        EXPECT_EQ(r.emissao, QLatin1String(e.emissao));
    }
    try {
        EmissaoPorResponsavel400(tbBancoPreEmite, QStringLiteral("sem código"));
        FAIL() << "a pre-issued slip has no code";
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("sem código"));
    }
}

// A layout's own field takes the place of every shared field it overlaps; the rest stay.
TEST(LayoutComum, CamposPropriosSobreABase) {
    const RegistroCnab registro(10, QStringLiteral("teste"));
    const std::vector<CampoCnab> base{
        {1, 2, Fixo, "AB", "a"},
        {3, 3, Fixo, "CDE", "b"},
        {6, 2, Fixo, "FG", "c"},
        {8, 3, Fixo, "HIJ", "d"},
    };
    EXPECT_EQ(MontarSobreBase(registro, base, {}), QStringLiteral("ABCDEFGHIJ"));
    // One field over two shared ones, given out of order with another.
    EXPECT_EQ(MontarSobreBase(registro, base, {{8, 3, Zeros}, {3, 5, Fixo, "xxxxx", "e"}}),
              QStringLiteral("ABxxxxx000"));
    // The same in position order, and own fields between and over shared ones.
    EXPECT_EQ(MontarSobreBase(registro, base, {{3, 5, Fixo, "xxxxx", "e"}, {8, 3, Zeros}}),
              QStringLiteral("ABxxxxx000"));
    EXPECT_EQ(MontarSobreBase(registro, base, {{1, 2, Fixo, "zz", "z"}, {6, 5, Zeros}}),
              QStringLiteral("zzCDE00000"));
    // A field that leaves a gap is refused by the record's own check.
    EXPECT_THROW(MontarSobreBase(registro, base, {{4, 1, Fixo, "y", "f"}}), EFxBoleto);
}

// Blanks are zero for a code that may be left open, and refused for one that must be filled.
TEST(LayoutComum, CodigosEstritoEObrigatorio) {
    const LinhaRetorno brancos(QStringLiteral("1   9"), 2, 2026);
    EXPECT_EQ(CodigoEstrito(brancos, 2, 2, "código"), 0);
    EXPECT_THROW(CodigoObrigatorio(brancos, 2, 2, "código"), EFxBoleto);
    const LinhaRetorno letras(QStringLiteral("1A29"), 2, 2026);
    EXPECT_THROW(CodigoEstrito(letras, 2, 2, "código"), EFxBoleto);
    EXPECT_THROW(CodigoObrigatorio(letras, 2, 2, "código"), EFxBoleto);
    EXPECT_EQ(CodigoEstrito(letras, 3, 2, "código"), 29);
    EXPECT_EQ(CodigoObrigatorio(letras, 3, 2, "código"), 29);
    EXPECT_TRUE(SoDigitos(QString()));
    EXPECT_FALSE(SoDigitos(QStringLiteral("12a")));
    EXPECT_EQ(DigitosOuZero(QStringLiteral("00-0")), QStringLiteral("0"));
    EXPECT_EQ(DigitosOuZero(QStringLiteral("0012-3")), QStringLiteral("123"));
}

// The detail fields Banese, Banestes, Safra and Nordeste share: the beneficiary's registration
// only when given, the payer's block always.
TEST(LayoutComum, CamposDoDetalheComum400) {
    TFxBoleto b;
    teste::PrepararBoleto(b);
    const TFxTitulo& t = b.ListadeBoletos[0];
    auto posicoes = [](const std::vector<CampoCnab>& campos) {
        std::vector<int> p;
        for (const CampoCnab& c : campos) {
            p.push_back(c.posicao);
        }
        std::sort(p.begin(), p.end());
        return p;
    };
    const std::vector<int> comuns{1,   111, 121, 151, 174, 180, 193, 206,
                                  219, 221, 235, 275, 327, 335, 350, 395};
    EXPECT_EQ(posicoes(CamposDetalheComum400(nullptr, t, 0, QStringLiteral("01"), 2)), comuns);
    std::vector<int> comCedente = comuns;
    comCedente.insert(comCedente.begin() + 1, {2, 4});
    EXPECT_EQ(posicoes(CamposDetalheComum400(&b.Cedente(), t, 0, QStringLiteral("01"), 2)),
              comCedente);
}

// Ailos and CrediSIS write the payer's kind and the collection kind of wallets 11 and 17 alike.
TEST(LayoutComum, TipoDoPagadorECobrancaDeAilosECrediSIS) {
    EXPECT_EQ(TipoPagadorPorLayout(c240, pJuridica), QStringLiteral("2"));
    EXPECT_EQ(TipoPagadorPorLayout(c240, pFisica), QStringLiteral("1"));
    EXPECT_EQ(TipoPagadorPorLayout(c240, pOutras), QStringLiteral("1"));
    EXPECT_EQ(TipoPagadorPorLayout(c400, pFisica), QStringLiteral("01"));
    EXPECT_EQ(TipoPagadorPorLayout(c400, pJuridica), QStringLiteral("02"));
    EXPECT_EQ(TipoPagadorPorLayout(c400, pOutras), QStringLiteral("00"));
    for (int carteira : {11, 17}) {
        EXPECT_EQ(CobrancaPorCaracteristica400(carteira, tcVinculada), QStringLiteral("02VIN"));
        EXPECT_EQ(CobrancaPorCaracteristica400(carteira, tcDescontada), QStringLiteral("04DSC"));
        EXPECT_EQ(CobrancaPorCaracteristica400(carteira, tcVendor), QStringLiteral("08VDR"));
        EXPECT_EQ(CobrancaPorCaracteristica400(carteira, tcSimples), QStringLiteral("     "));
    }
    EXPECT_EQ(CobrancaPorCaracteristica400(1, tcVinculada), QStringLiteral("     "));
}

// Caixa, SICOB and Sicoob write segment R's fine through MultaSegmentoR; Banco do Brasil and
// Banestes its code.
TEST(LayoutComum, MultaDoSegmentoR) {
    TFxBoleto b;
    teste::PrepararBoleto(b);
    TFxTitulo& t = b.ListadeBoletos[0];
    febraban240::TituloR dr;
    t.PercentualMulta = 0;
    MultaSegmentoR(t, dr);
    EXPECT_EQ(dr.codigoMulta, QStringLiteral("0"));
    EXPECT_EQ(dr.dataMulta, TDateTime(0));
    EXPECT_EQ(dr.multa, 0);
    t.PercentualMulta = 2.5;
    t.MultaValorFixo = false;
    t.DataMulta = 0;
    MultaSegmentoR(t, dr);
    EXPECT_EQ(dr.codigoMulta, QStringLiteral("2"));
    EXPECT_EQ(dr.dataMulta, t.Vencimento() + 1);
    EXPECT_EQ(dr.multa, 2.5);
    t.MultaValorFixo = true;
    t.DataMulta = t.Vencimento() + 5;
    MultaSegmentoR(t, dr);
    EXPECT_EQ(dr.codigoMulta, QStringLiteral("1"));
    EXPECT_EQ(dr.dataMulta, t.Vencimento() + 5);
    EXPECT_EQ(CodigoMultaSegmentoR(t), QStringLiteral("1"));
}

// The remittance header most CNAB 400 layouts open with, whole when no field of their own is
// laid over it.
TEST(LayoutComum, HeaderRemessa400Comum) {
    const RegistroCnab registro(400, QStringLiteral("header CNAB 400"));
    const QString h =
        MontarSobreBase(registro, CamposHeaderRemessa400(QStringLiteral("Empresa"), 45658),
                        {{27, 20, Zeros}, {77, 18, Brancos}});
    ASSERT_EQ(h.size(), 400);
    EXPECT_EQ(h.left(26), QStringLiteral("01REMESSA01COBRANCA       "));
    EXPECT_EQ(h.mid(26, 20), QString(20, QChar('0')));
    EXPECT_EQ(h.mid(46, 30), QStringLiteral("EMPRESA").leftJustified(30));
    EXPECT_EQ(h.mid(94, 6), QStringLiteral("010125"));
    EXPECT_EQ(h.right(6), QStringLiteral("000001"));
}

// The nosso número width a reading sets is put back even when the reading fails.
TEST(LayoutComum, TamanhoDoNossoNumeroVoltaDepoisDaLeitura) {
    TFxBoleto b;
    teste::PrepararBoleto(b);
    TFxBancoClass& banco = b.Banco().BancoClass();
    const int antes = banco.TamanhoMaximoNossoNum();
    try {
        const TamanhoDuranteLeitura tamanho(banco, antes + 7);
        EXPECT_EQ(banco.TamanhoMaximoNossoNum(), antes + 7);
        throw EFxBoleto(QStringLiteral("falha"));
    } catch (const EFxBoleto&) {
    }
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), antes);
}

// The trailers Ailos, CrediSIS, Banese, Caixa, SICOB and Sicoob write through one routine are
// the FEBRABAN batch and file trailers with every title in simple collection.
TEST(LayoutComum, TrailersDeCobrancaSimples) {
    const RegistroCnab lote(240, QStringLiteral("trailer de lote CNAB 240"));
    const RegistroCnab arquivo(240, QStringLiteral("trailer de arquivo CNAB 240"));
    febraban240::Totais totais;
    totais.quantidade[0] = 3;
    totais.valor[0] = Currency::FromRaw(12345600);
    const QString esperado = febraban240::TrailerLote(lote, 85, 11, totais, {{93, 148, Brancos}}) +
                             QStringLiteral("\r\n") + febraban240::TrailerArquivo(arquivo, 85, 13);
    EXPECT_EQ(febraban240::TrailersCobrancaSimples(
                  lote, arquivo, 85, 11, 13, 3, Currency::FromRaw(12345600), {{93, 148, Brancos}}),
              esperado);
}

// The segment T characteristic the common CNAB 240 return reader and Cresol's both read: codes
// 1-5 name it, any other code leaves the title's own.
TEST(LayoutComum, CaracteristicaDoSegmentoT) {
    TFxBoleto b;
    teste::PrepararBoleto(b);
    TFxTitulo& t = b.ListadeBoletos[0];
    const struct {
        int codigo;
        TFxCaracTitulo esperada;
    } casos[] = {
        {1, tcSimples}, {2, tcVinculada}, {3, tcCaucionada}, {4, tcDescontada}, {5, tcVendor}};
    for (const auto& caso : casos) {
        t.CaracTitulo = tcDiretaEspecial;
        GuardarCaracteristica240(t, caso.codigo);
        EXPECT_EQ(t.CaracTitulo, caso.esperada) << caso.codigo;
    }
    for (int codigo : {0, 6, 9}) {
        t.CaracTitulo = tcDiretaEspecial;
        GuardarCaracteristica240(t, codigo);
        EXPECT_EQ(t.CaracTitulo, tcDiretaEspecial) << codigo;
    }
}

}  // namespace
}  // namespace banking

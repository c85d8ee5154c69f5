// The portrait and landscape DANFE side by side: what both build through the same routines
// (tax dividers, instalment frames and their limit, the value columns without the discount,
// and, in the tax-reform family, the component's texts, the instalment band and the
// continuation of a text without blanks), one table row per orientation.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dfe/nfe/danfe/core/danfe_paisagem.h"
#include "dfe/nfe/danfe/core/danfe_paisagem_rtc.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

using testing::Normalizado;
using testing::NotaAutorizada;

// ---- the standard layouts ----

struct CasoDuplicatas {
    int quantas;
    double frame, banda;
    QString titulo;  // the landscape's block title; the portrait has none
};

// A layout's form, its decisions and (the landscape's) instalment block title.
struct LeiautePadrao {
    std::unique_ptr<TfrlDANFeRL> (*criar)();
    const DecisoesDANFE& (*decisoes)(const TfrlDANFeRL&);
    QString (*tituloFatura)(const TfrlDANFeRL&);
};
// The tax dividers without and with the approximate taxes, the instalment cases, the most
// instalments printed and the value columns' widths without the discount.
struct EsperadoPadrao {
    std::vector<double> divisores, divisoresAproximados;
    std::vector<CasoDuplicatas> duplicatas;
    int maximoDuplicatas;
    std::vector<double> semDesconto;
};
struct OrientacaoPadrao {
    const char* nome;
    TFxTipoImpressao tipo;
    LeiautePadrao leiaute;
    EsperadoPadrao esperado;
};

class DANFeOrientacoes : public testing::DANFeTeste,
                         public ::testing::WithParamInterface<OrientacaoPadrao> {
protected:
    void SetUp() override {
        DANFeTeste::SetUp();
        danfe_.SetTipoDANFE(GetParam().tipo);
        danfe_.DataHoraImpressao = QDateTime(QDate(2026, 3, 3), QTime(9, 0, 0));
    }
    // The note prepared in a new form of the orientation's layout.
    PreparedReport PrepararNova(TNFe& n, std::unique_ptr<TfrlDANFeRL>& form) {
        form = GetParam().leiaute.criar();
        return Preparar(n, *form);
    }
};

template <class Form>
std::unique_ptr<TfrlDANFeRL> Criar() {
    return std::make_unique<Form>();
}
template <class Form>
const DecisoesDANFE& DecisoesDe(const TfrlDANFeRL& f) {
    return static_cast<const Form&>(f).Decidido();
}
QString TituloFaturaPaisagem(const TfrlDANFeRL& f) {
    return static_cast<const TfrlDANFeRLPaisagem&>(f).Decidido().tituloFatura;
}

// The portrait: 61 instalments print 60 (frame 209, band 226); 5 make two rows (40, 57). The
// landscape: six fill two rows (frame 39, band 40, "DUPLICATA"); five one ("DUPL"); twenty
// print fifteen.
const OrientacaoPadrao kOrientacoesPadrao[] = {
    {"portrait",
     TFxTipoImpressao::tiRetrato,
     {&Criar<TfrlDANFeRLRetrato>, &DecisoesDe<TfrlDANFeRLRetrato>, nullptr},
     {{141, 285, 429},
      {112, 228, 344, 460},
      {{61, 209, 226, {}}, {5, 40, 57, {}}},
      60,
      {61, 61, 64}}},
    {"landscape",
     TFxTipoImpressao::tiPaisagem,
     {&Criar<TfrlDANFeRLPaisagem>, &DecisoesDe<TfrlDANFeRLPaisagem>, &TituloFaturaPaisagem},
     {{222, 412, 602},
      {182, 334, 486, 638},
      {{6, 39, 40, "DUPLICATA"}, {5, 27, 28, "DUPL"}, {20, 51, 52, "DUPLICATA"}},
      15,
      {71, 71, 75}}}};

TEST_P(DANFeOrientacoes, TaxDividersWithAndWithoutTheApproximateTaxes) {
    const OrientacaoPadrao& o = GetParam();
    for (bool aprox : {false, true}) {
        TNFe n = NotaAutorizada();
        n.Total.ICMSTot.vTotTrib = aprox ? Currency::FromInt(10) : Currency();
        std::unique_ptr<TfrlDANFeRL> form;
        PrepararNova(n, form);
        EXPECT_EQ(o.leiaute.decisoes(*form).divisoresImposto,
                  aprox ? o.esperado.divisoresAproximados : o.esperado.divisores)
            << aprox;
    }
}

TEST_P(DANFeOrientacoes, InstalmentFramesAndTheirLimit) {
    const OrientacaoPadrao& o = GetParam();
    const auto numero = [](int i) { return QString("%1").arg(i, 3, 10, QChar('0')); };
    for (const CasoDuplicatas& c : o.esperado.duplicatas) {
        TNFe n = NotaAutorizada();
        testing::DuplicatasNumeradas(n, c.quantas);
        std::unique_ptr<TfrlDANFeRL> form;
        const PreparedReport r = PrepararNova(n, form);
        EXPECT_DOUBLE_EQ(o.leiaute.decisoes(*form).alturaFatura, c.frame) << c.quantas;
        EXPECT_DOUBLE_EQ(o.leiaute.decisoes(*form).bandaFatura, c.banda) << c.quantas;
        if (o.leiaute.tituloFatura) {
            EXPECT_EQ(o.leiaute.tituloFatura(*form), c.titulo) << c.quantas;
        }
        EXPECT_EQ(r.Find(numero(o.esperado.maximoDuplicatas)).Found(),
                  c.quantas >= o.esperado.maximoDuplicatas);
        EXPECT_FALSE(r.Find(numero(o.esperado.maximoDuplicatas + 1)).Found());
    }
}

TEST_P(DANFeOrientacoes, ValueColumnsShareTheRoomOfTheDiscount) {
    const OrientacaoPadrao& o = GetParam();
    TNFe n = NotaAutorizada();
    n.Total.ICMSTot.vDesc = Currency();
    danfe_.ImprimeDescAcrescItem = TImprimeDescAcrescItem::idaiComValor;
    std::unique_ptr<TfrlDANFeRL> form;
    const PreparedReport r = PrepararNova(n, form);
    const DecisoesDANFE& dec = o.leiaute.decisoes(*form);
    EXPECT_FALSE(dec.descontoVisivel);
    EXPECT_DOUBLE_EQ(dec.larguraQuantidade, o.esperado.semDesconto[0]);
    EXPECT_DOUBLE_EQ(dec.larguraUnitario, o.esperado.semDesconto[1]);
    EXPECT_DOUBLE_EQ(dec.larguraTotal, o.esperado.semDesconto[2]);
    EXPECT_TRUE(Itens(r, 0, "VDESC").empty());
}

INSTANTIATE_TEST_SUITE_P(Padrao, DANFeOrientacoes, ::testing::ValuesIn(kOrientacoesPadrao),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- the tax-reform layouts ----

struct OrientacaoRTC {
    const char* nome;
    TFxTipoImpressao tipo;
    std::function<std::unique_ptr<TfrlDANFeRLRTC>()> criar;
    bool usuario;                     // printed with the user and the system set
    QStringList presentes, ausentes;  // the orientation's own texts besides the common ones
    int duplicatas;                   // with and without the invoice number
    double bandaComFatura, bandaSemFatura;
    int semBrancos;  // length of a complementary text without blanks
};

const OrientacaoRTC kOrientacoesRTC[] = {
    {"portrait",
     TFxTipoImpressao::tiRetrato,
     [] { return std::make_unique<TfrlDANFeRLRetratoRTC>(); },
     false,
     {"RECEBEMOS DE", "FOLHA 1/", "Consulta de autenticidade no portal nacional da NF-e",
      "PROTOCOLO DE AUTORIZAÇÃO DE USO", "CÓDIGO DO REGIME TRIBUTÁRIO",
      "TOTAL DOS PRODUTOS E TOTAL DA NOTA", "TOTAL DO ICMS / IPI",
      "VALOR DO DIFAL NA UF DE DESTINO", "ALÍQUOTAS", "DADOS ADICIONAIS"},
     {},
     // Seven instalments with an invoice: 38 + 3 rows of 23 + 1 = 108; without invoice the
     // rows start at 15.
     7,
     108,
     15 + 69 + 1,
     3000},
    {"landscape",
     TFxTipoImpressao::tiPaisagem,
     [] { return std::make_unique<TfrlDANFeRLPaisagemRTC>(); },
     true,
     {"FOLHA 1/2", "INSCRIÇÃO ESTADUAL DO SUBSTITUTO TRIBUTÁRIO", "OUTRAS DESPESAS ACESSÓRIAS",
      "DATA / HORA DA IMPRESSÃO: 03/03/2026 09:00:00 - MARIA", "Retaguarda",
      "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "DATA DE RECEBIMENTO"},
     // With both places the landscape page leaves the items to page 2.
     {"FOLHA 1/1"},
     // Four instalments with an invoice number: the invoice row, then rows of 3 and 1:
     // 33 + 40 + 1 = 74; without the number the rows start at 13.
     4,
     74,
     13 + 40 + 1,
     4000},
};

class DANFeOrientacoesRTC : public testing::DANFeTeste,
                            public ::testing::WithParamInterface<OrientacaoRTC> {
protected:
    void SetUp() override {
        DANFeTeste::SetUp();
        danfe_.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
        danfe_.SetTipoDANFE(GetParam().tipo);
        danfe_.DataHoraImpressao = QDateTime(QDate(2026, 3, 3), QTime(9, 0, 0));
        if (GetParam().usuario) {
            danfe_.Usuario = "MARIA";
            danfe_.Sistema = "Retaguarda";
        }
    }
};

TEST_P(DANFeOrientacoesRTC, AuthorisedNoteThroughTheComponent) {
    const OrientacaoRTC& o = GetParam();
    TNFe n = testing::NotaRTC();
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipQuadro;
    danfe_.ImprimirDANFEPDF(&n);
    const QString texto = Normalizado(platform::report::testing::PdfText(danfe_.ArquivoPDF));
    const QStringList comuns = {"DANFE",
                                "DOCUMENTO AUXILIAR DA",
                                "NOTA FISCAL ELETRÔNICA",
                                "Nº 000.000.010",
                                "SÉRIE 001",
                                "CHAVE DE ACESSO",
                                "3526 0312 3456 7800 0190 5500 1000 0000 1011 2345 6780",
                                "www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora",
                                "NATUREZA DA OPERAÇÃO",
                                "135260000000123 - 02/03/2026 12:30:00",
                                "3 - REGIME NORMAL",
                                "TIPO DE REGIME DE APURAÇÃO DO IBS E DA CBS",
                                "DESTINATÁRIO / REMETENTE",
                                "INFORMAÇÕES DO LOCAL DE RETIRADA",
                                "INFORMAÇÕES DO LOCAL DE ENTREGA",
                                "VALOR DO FCP",
                                "TOTAL DO IBS / CBS / IS",
                                "VALOR DO IBS MONOFÁSICO",
                                "DADOS DOS PRODUTOS / SERVIÇOS",
                                "BASES DE CÁLCULO",
                                "VALOR DOS TRIBUTOS",
                                "[cClassTrib 000001]",
                                "RESERVADO AO FISCO",
                                "QR CODE",
                                "PAGAMENTO"};
    for (const QString& p : comuns + o.presentes)
        EXPECT_TRUE(texto.contains(Normalizado(p))) << qPrintable(p);
    for (const QString& p : QStringList{"BC DO ICMS MONOFÁSICO"} + o.ausentes)
        EXPECT_FALSE(texto.contains(p)) << qPrintable(p);
}

TEST_P(DANFeOrientacoesRTC, InstalmentBandWithAndWithoutTheInvoice) {
    const OrientacaoRTC& o = GetParam();
    for (bool fatura : {true, false}) {
        TNFe n = testing::NotaRTC();
        n.Cobr.Fat.nFat = fatura ? "FAT-1" : "";
        testing::DuplicatasNumeradas(n, o.duplicatas);
        const auto form = o.criar();
        const PreparedReport r = Preparar(n, *form);
        EXPECT_DOUBLE_EQ(form->Decidido().bandaFatura, fatura ? o.bandaComFatura : o.bandaSemFatura)
            << fatura;
        EXPECT_EQ(Itens(r, 0, "duplicata").size(), static_cast<size_t>(o.duplicatas));
    }
}

TEST_P(DANFeOrientacoesRTC, TextWithoutBlanksContinuesWhole) {
    const OrientacaoRTC& o = GetParam();
    TNFe s = testing::NotaRTC();
    s.InfAdic.infCpl = QString(o.semBrancos, 'X');
    const auto form = o.criar();
    Preparar(s, *form);
    EXPECT_FALSE(form->Decidido().dadosPrimeiraPagina.contains('X'));
    EXPECT_TRUE(form->Decidido().continuacao.endsWith(QString(o.semBrancos, 'X')));
}

INSTANTIATE_TEST_SUITE_P(ReformaTributaria, DANFeOrientacoesRTC,
                         ::testing::ValuesIn(kOrientacoesRTC),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dfe::nfe

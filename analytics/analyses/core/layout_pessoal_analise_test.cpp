// The personal layout: validation, the JSON text and its reader's refusals, widths by screen
// density.
#include "analytics/analyses/core/layout_pessoal_analise.h"

#include <gtest/gtest.h>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

// A valid layout that sits on several limits: widths of 40 and 1200, a code with a digit and an
// underscore, and two axes sharing position 0. The columns are listed out of position order. The
// refusal cases edit the text made from it, so changing a value or the order here can break their
// search strings.
TLayoutPessoalAnalise Layout() {
    TLayoutPessoalAnalise l;
    l.Conjunto = QStringLiteral("VENDAS");
    l.MedidaGrafico = QStringLiteral("VALOR");
    l.Apresentacao = TApresentacaoAnalise::aaDinamica;
    l.Colunas = {
        {QStringLiteral("VENDEDOR"), 1, 200, 1, true, TOrdenacaoLayoutAnalise::olCrescente},
        {QStringLiteral("VALOR"), 0, 120, 0, true, TOrdenacaoLayoutAnalise::olDecrescente},
        {QStringLiteral("F_1"), 2, 40, 0, false, TOrdenacaoLayoutAnalise::olNenhuma}};
    l.Eixos = {{QStringLiteral("VENDEDOR"), TAreaLayoutAnalise::alLinha, 0, 150, true},
               {QStringLiteral("VALOR"), TAreaLayoutAnalise::alMedida, 0, 1200, true}};
    return l;
}

// Gives the refusal's message, or a marker that matches no expected message when the text is read
// without complaint, so a wrongly accepted case fails its comparison. Other exception types pass
// through to the test.
QString Recusa(const QString& texto) {
    try {
        LerLayoutPessoal(texto);
    } catch (const EArgumentoAnalise& e) {
        return e.Mensagem();
    }
    return QStringLiteral("<accepted>");
}

TEST(LayoutPessoalAnaliseTest, RoundTripAndText) {
    const QString texto = EscreverLayoutPessoal(Layout());
    // The column at position 1 comes first in the text: the writer keeps the list's order and does
    // not sort by position. Enumerations appear as their numbers.
    EXPECT_TRUE(texto.startsWith(QLatin1String(
        "{\"formato\":1,\"conjunto\":\"VENDAS\",\"apresentacao\":2,\"medidaGrafico\":\"VALOR\","
        "\"colunas\":[{\"codigo\":\"VENDEDOR\",\"ordem\":1,\"largura\":200,\"visivel\":true,"
        "\"ordenacao\":1,\"prioridade\":1}")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QLatin1String(
        "\"eixos\":[{\"codigo\":\"VENDEDOR\",\"area\":1,\"ordem\":0,\"largura\":150,\"visivel\":"
        "true},{\"codigo\":\"VALOR\",\"area\":3,\"ordem\":0,\"largura\":1200,\"visivel\":true}]"
        "}")));
    // Compares the whole structure with the defaulted operator==, so a field added to the layout
    // but not to the writer and reader shows up here once the fixture gives it a value other than
    // its default.
    EXPECT_EQ(LerLayoutPessoal(texto), Layout());
}

TEST(LayoutPessoalAnaliseTest, ReaderAndValidationRefusals) {
    const QString base = EscreverLayoutPessoal(Layout());
    // Changes only the first occurrence, which picks the target: "largura":200 and "ordem":1 are
    // found in the first column. The expectation catches a search string that no longer occurs in
    // the base text.
    const auto troca = [&](const char* de, const char* para) {
        QString t = base;
        EXPECT_TRUE(t.contains(QString::fromLatin1(de))) << de;
        t.replace(t.indexOf(QString::fromLatin1(de)), static_cast<int>(qstrlen(de)),
                  QString::fromLatin1(para));
        return t;
    };
    const auto fora = [](const char* k) {
        return QString::fromUtf8("Número fora do intervalo no layout pessoal: %1.").arg(k);
    };
    // The expected message shows which stage refuses. Widths 39 and 1201 stop at the reader's
    // range check, while a repeated position, VALOR moved to 1 where VENDEDOR already is, passes
    // the readers and stops at the final validation. The "columns object" case opens a brace that
    // is never closed, so it fails as unparsable text and not as a wrong list type. Renaming
    // "eixos" shows that a missing list is refused.
    struct Caso {
        const char* nome;
        QString texto;
        QString mensagem;
    } casos[] = {
        {"empty", QStringLiteral("  "), QString::fromUtf8("Conteúdo inválido no layout pessoal.")},
        {"too long", QString(65537, u' '),
         QString::fromUtf8("Conteúdo inválido no layout pessoal.")},
        {"not JSON", QStringLiteral("{x"), QString::fromUtf8("Objeto inválido no layout pessoal.")},
        {"array", QStringLiteral("[]"), QString::fromUtf8("Objeto inválido no layout pessoal.")},
        {"formato 2", troca("\"formato\":1", "\"formato\":2"),
         QString::fromUtf8("Versão do layout pessoal incompatível. Restaure o padrão ou salve um "
                           "novo layout.")},
        {"formato 0", troca("\"formato\":1", "\"formato\":0"), fora("formato")},
        {"formato text", troca("\"formato\":1", "\"formato\":\"1\""),
         QString::fromUtf8("Número inválido no layout pessoal: formato.")},
        {"conjunto number", troca("\"conjunto\":\"VENDAS\"", "\"conjunto\":1"),
         QString::fromUtf8("Texto inválido no layout pessoal: conjunto.")},
        {"unknown dataset", troca("\"conjunto\":\"VENDAS\"", "\"conjunto\":\"PAINEL\""),
         QString::fromUtf8("Conjunto inválido no layout pessoal.")},
        {"width 39", troca("\"largura\":200", "\"largura\":39"), fora("largura")},
        {"width 1201", troca("\"largura\":200", "\"largura\":1201"), fora("largura")},
        {"order 27", troca("\"ordem\":1", "\"ordem\":27"), fora("ordem")},
        {"order 1.0", troca("\"ordem\":1", "\"ordem\":1.0"), fora("ordem")},
        {"visible text", troca("\"visivel\":true", "\"visivel\":1"),
         QString::fromUtf8("Opção inválida no layout pessoal: visivel.")},
        {"columns object", troca("\"colunas\":[", "\"colunas\":{\"a\":["),
         QString::fromUtf8("Objeto inválido no layout pessoal.")},
        {"repeated position", troca("\"ordem\":0,\"largura\":120", "\"ordem\":1,\"largura\":120"),
         QString::fromUtf8("Campo ou posição repetida no layout pessoal.")},
        {"lower-case code", troca("\"codigo\":\"F_1\"", "\"codigo\":\"f_1\""),
         QString::fromUtf8("Código de campo inválido no layout pessoal.")},
        {"axis area 4", troca("\"area\":1", "\"area\":4"), fora("area")},
        {"repeated axis",
         troca("\"codigo\":\"VALOR\",\"area\"", "\"codigo\":\"VENDEDOR\",\"area\""),
         QString::fromUtf8("Campo repetido nos eixos do layout pessoal.")},
        {"chart measure", troca("\"medidaGrafico\":\"VALOR\"", "\"medidaGrafico\":\"valor\""),
         QString::fromUtf8("Código de campo inválido no layout pessoal.")},
        {"no eixos", troca(",\"eixos\":[", ",\"outros\":["),
         QString::fromUtf8("Lista inválida no layout pessoal: eixos.")},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Recusa(c.texto), c.mensagem) << c.nome;
    }

    QStringList itens;
    // These items all share position 0, which validation would refuse as repeated; the expected
    // message shows that the list's size is checked first.
    for (int i = 0; i < 28; ++i) {
        itens << QStringLiteral(
                     "{\"codigo\":\"C%1\",\"ordem\":0,\"largura\":40,\"visivel\":true,"
                     "\"ordenacao\":0,\"prioridade\":0}")
                     .arg(i);
    }
    QString t = base;
    // The 11 is the length of the replaced text "colunas":[ with its quotes. The trailing comma
    // joins the 28 new items to the three already there, 31 in all against a limit of 27.
    t.replace(t.indexOf(QLatin1String("\"colunas\":[")), 11,
              QStringLiteral("\"colunas\":[") + itens.join(u',') + u',');
    EXPECT_EQ(Recusa(t), QString::fromUtf8("Lista acima do limite no layout pessoal."));

    TLayoutPessoalAnalise muitos = Layout();
    muitos.Colunas.clear();
    // Goes through the writer, with no JSON reader involved. Position 27 % 27 repeats 0, yet the
    // limit message is expected because the count is checked before the columns are compared.
    for (int i = 0; i < 28; ++i) {
        muitos.Colunas << TColunaLayoutAnalise{
            QStringLiteral("C%1").arg(i), i % 27, 100, 0, true, TOrdenacaoLayoutAnalise::olNenhuma};
    }
    try {
        EscreverLayoutPessoal(muitos);
        // Reached only if the writer accepted the 28 columns.
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("O layout pessoal ultrapassa o limite de campos."));
    }
    // One above the highest priority, 26. The writer is used because the reader would refuse the
    // number by its own range check, before validation runs.
    TLayoutPessoalAnalise prioridade = Layout();
    prioridade.Colunas[0].Prioridade = 27;
    EXPECT_THROW(EscreverLayoutPessoal(prioridade), EArgumentoAnalise);
}

TEST(LayoutPessoalAnaliseTest, WidthsByScreenDensity) {
    // 300 * 96 / 144 = 200, and the 144 dpi line below reverses it. The last two cases reach the
    // lower and upper clamp.
    EXPECT_EQ(LarguraPara96(300, 144), 200);
    EXPECT_EQ(LarguraDe96(200, 96), 200);
    EXPECT_EQ(LarguraDe96(200, 144), 300);
    EXPECT_EQ(LarguraPara96(10, 96), 40);
    EXPECT_EQ(LarguraPara96(5000, 96), 1200);
}

}  // namespace
}  // namespace analytics

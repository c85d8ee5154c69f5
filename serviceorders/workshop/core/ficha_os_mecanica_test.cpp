// The workshop editor's rules without a window: the modes and titles, the requisition keys,
// the plate without hyphens and the outcome of the product check.
#include "serviceorders/workshop/core/ficha_os_mecanica.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

namespace msg = mensagens_ficha_os_mecanica;

// Table of modes with their titles, followed by single checks of the key filter and the plate.
TEST(FichaOSMecanicaRegrasTest, ModesKeysAndPlates) {
    // The row with -1 and "F" shows that a number below 1 wins over the situation; "F" and "C"
    // both lead to viewing.
    struct Modo {
        int codigo;
        const char* situacao;
        TModoFichaOSMecanica modo;
        const char* titulo;
    } modos[] = {
        {0, "", TModoFichaOSMecanica::Nova, "Nova ordem de serviço"},
        {-1, "F", TModoFichaOSMecanica::Nova, "Nova ordem de serviço"},
        {3, "A", TModoFichaOSMecanica::Edicao, "Editar ordem de serviço"},
        {3, "F", TModoFichaOSMecanica::Consulta, "Consultar ordem de serviço"},
        {3, "C", TModoFichaOSMecanica::Consulta, "Consultar ordem de serviço"},
    };
    for (const Modo& m : modos) {
        EXPECT_EQ(ModoFichaOSMecanica(m.codigo, QString::fromLatin1(m.situacao)), m.modo)
            << m.codigo << m.situacao;
        EXPECT_EQ(TituloFichaOSMecanica(m.modo), QString::fromUtf8(m.titulo));
    }
    // Collects the characters that pass, in order, so one comparison covers both what is kept and
    // what is dropped.
    QString passaram;
    // Lower-case letters, space, hyphen, full stop, the accented letter, Tab and the slash must
    // go; the slash is the character just before "0" and so tests the edge of the digit range.
    for (const QChar c : QString::fromUtf8("Ab c-1Z9.ç\b\r\x1b\t/"))
        if (CaracterRequisicaoAceito(c))
            passaram += c;
    EXPECT_EQ(passaram, QString::fromUtf8("A1Z9\b\r\x1b"));
    EXPECT_EQ(PlacaSemHifen(QStringLiteral("ABC-1234")), "ABC1234");
    // Hyphens at the start, in the middle and at the end all disappear, not just the first one.
    EXPECT_EQ(PlacaSemHifen(QStringLiteral("-AB-C1D23-")), "ABC1D23");
}

// Runs the check against fake reads, one row per outcome, and also verifies which reads took
// place.
TEST(FichaOSMecanicaRegrasTest, TheProductCheck) {
    // The matches, choice, activity and existence feed the fake reads; the last three fields are
    // the expected result, abriuBusca telling whether the search must have opened.
    struct Caso {
        const char* nome;
        const char* texto;
        QVector<int> achados;
        int escolhido;  // by the search (0: cancelled)
        bool ativo;
        bool existe;
        bool valido;
        QString erro;
        bool abriuBusca;
    } casos[] = {
        {"empty", "  ", {}, 0, true, true, false, msg::kInformeProduto, false},
        {"unknown", "NADA", {}, 0, true, true, false, msg::kProdutoNaoEncontrado, false},
        {"one match", "PAST", {10}, 0, true, true, true, {}, false},
        {"two matches, chosen", "PAST", {10, 11}, 11, true, true, true, {}, true},
        {"two matches, cancelled",
         "PAST",
         {10, 11},
         0,
         true,
         true,
         false,
         msg::kProdutoNaoEncontrado,
         true},
        {"inactive", "FANT", {15}, 0, false, true, false, msg::kProdutoDesativado, false},
        {"gone meanwhile", "PAST", {10}, 0, true, false, false, msg::kProdutoNaoEncontrado, false},
    };
    for (const Caso& c : casos) {
        QVector<int> limitados;
        bool abriu = false;
        // Remembers the code whose description was read; it stays 0 when the check ends before
        // that step.
        int lido = 0;
        TLeiturasProdutoOSMecanica l;
        l.Procurar = [&](const QString& t) {
            EXPECT_EQ(t, QString::fromLatin1(c.texto)) << c.nome;
            return c.achados;
        };
        // Acts as the user at the search: 0 in the row means cancelled and returns false.
        l.Selecionar = [&](const QVector<int>& codigos, int& codigo) {
            abriu = true;
            limitados = codigos;
            codigo = c.escolhido;
            return c.escolhido != 0;
        };
        // The description is made from the code, so a valid result can only match if it was read
        // for the right product: choosing 11 must give "PRODUTO 11".
        l.LerDescricao = [&](int codigo, QString& d, bool& ativo) {
            lido = codigo;
            d = QStringLiteral("PRODUTO %1").arg(codigo);
            ativo = c.ativo;
            return c.existe;
        };
        const TValidacaoProdutoOSMecanica r =
            ValidarProdutoOSMecanica(QString::fromLatin1(c.texto), l);
        EXPECT_EQ(r.Valido, c.valido) << c.nome;
        EXPECT_EQ(r.Erro, c.erro) << c.nome;
        EXPECT_EQ(abriu, c.abriuBusca) << c.nome;
        // The search must be limited to exactly the matches found; the list is compared only when
        // the search opened, as otherwise it stays empty.
        if (c.abriuBusca) {
            EXPECT_EQ(limitados, c.achados) << c.nome;
        }
        if (c.valido) {
            // With several matches the chosen code counts (11 out of 10 and 11); with a single
            // match escolhido is 0 and the first one found, 10, is expected.
            const int esperado = c.escolhido ? c.escolhido : c.achados.first();
            EXPECT_EQ(r.Codigo, esperado) << c.nome;
            EXPECT_EQ(lido, esperado) << c.nome;
            EXPECT_EQ(r.Descricao, QStringLiteral("PRODUTO %1").arg(esperado)) << c.nome;
        }
    }
}

}  // namespace
}  // namespace serviceorders

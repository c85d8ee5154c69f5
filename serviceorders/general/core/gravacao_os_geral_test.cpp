// The order record's rules: the line arithmetic, the equality, the required fields and the
// entry routines of the recording, which check rights and the order before the writer runs.
#include "serviceorders/general/core/gravacao_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "serviceorders/general/core/calculo_itens_geral.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

// The parse result is dereferenced directly, so t must be text that Currency::Parse accepts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

TEST(CalculoItensGeralTest, ProductLinesServicesAndPercentages) {
    // Amounts are written as text so that no binary floating point enters the comparison. The "V"
    // row with rate 25 on a gross of 20 fixes that a discount is not capped at the gross and the
    // net may be negative.
    const struct {
        const char* tipo;
        const char* qt;
        const char* unit;
        const char* taxa;
        const char* total;
        const char* desconto;
        const char* liquido;
    } casos[] = {
        {"P", "2", "10", "10", "20", "2", "18"},
        {"V", "2", "10", "25", "20", "25", "-5"},
        {" V", "2", "10", "2.5", "20", "2.5", "17.5"},
        {"v", "2", "10", "10", "20", "2", "18"},  // only "V" is a value
        {"", "3", "0.3333", "0", "0.9999", "0", "0.9999"},
        // 0.0625 x 0.0625 = 0.00390625: gross and net round half to even from the exact
        // product, the discount from its own exact product.
        {"P", "0.0625", "0.0625", "50", "0.0039", "0.002", "0.0019"},
        {"P", "1.5", "0.0001", "100", "0.0002", "0.0002", "0"},
    };
    for (const auto& c : casos) {
        const TValoresProdutoOSGeral v = CalcularValoresProdutoOSGeral(
            QString::fromLatin1(c.tipo), M(c.qt), M(c.unit), M(c.taxa));
        EXPECT_EQ(v.Total, M(c.total)) << c.tipo << c.qt << c.unit;
        EXPECT_EQ(v.Desconto, M(c.desconto)) << c.tipo << c.qt << c.unit;
        EXPECT_EQ(v.Liquido, M(c.liquido)) << c.tipo << c.qt << c.unit;
    }
    // The exact product is 4.99995, which needs a fifth decimal and so rounds to 5.0000.
    EXPECT_EQ(CalcularTotalServicoOSGeral(M("1.5"), M("3.3333")), M("5"));
    EXPECT_EQ(CalcularTotalServicoOSGeral(M("1"), M("0")), M("0"));
    EXPECT_EQ(ValorDoPercentual(M("10"), M("55.55")), M("5.555"));
    EXPECT_EQ(ValorDoPercentual(M("0"), M("55.55")), M("0"));
    // A negative percentage must give 0, not a negative amount.
    EXPECT_EQ(ValorDoPercentual(M("-5"), M("55.55")), M("0"));
}

TEST(RascunhoOSGeralTest, EqualityIsExactButIgnoresAnObjectsDescription) {
    TRascunhoOSGeral a = NovoRascunhoOSGeral(46000.5);
    EXPECT_EQ(a.Situacao, "A");
    EXPECT_EQ(a.APrazo, "N");
    EXPECT_EQ(a.Cadastro, 46000.5);
    EXPECT_EQ(a.Entrada, 46000.5);
    // One object and one travel leg are added so that the copies below have an element to alter.
    a.Objetos = {TObjetoOSGeral()};
    a.Deslocamentos = {TDeslocamentoOSGeral()};
    TRascunhoOSGeral b = a;
    b.Objetos[0].Descricao = QStringLiteral("OUTRA");
    EXPECT_TRUE(RascunhosOSGeralIguais(a, b));
    // b still differs in Descricao, just shown not to count, so Problema alone must make the
    // drafts unequal.
    b.Objetos[0].Problema = QStringLiteral("x");
    EXPECT_FALSE(RascunhosOSGeralIguais(a, b));
    b = a;
    // No tolerance is allowed on a leg's start: 1e-9 must not pass as equal to the default.
    b.Deslocamentos[0].Inicio = 1e-9;
    EXPECT_FALSE(RascunhosOSGeralIguais(a, b));
    b = a;
    // The state is compared with case, so "a" is not the "A" of an open order.
    b.Situacao = QStringLiteral("a");
    EXPECT_FALSE(RascunhosOSGeralIguais(a, b));
    b = a;
    // An extra element counts even when it holds only default values.
    b.Cheques.append(TChequeOSGeral());
    EXPECT_FALSE(RascunhosOSGeralIguais(a, b));
}

// A writer that records what reached it.
class RepositorioGravado : public IRepositorioInclusaoOSGeral, public IRepositorioEdicaoOSGeral {
public:
    int Incluir(const TRascunhoOSGeral&, bool supervisor) override {
        // The bool is formatted as the number 1 or 0, which gives the "incluir 1" expected at the
        // end of the test.
        chamadas << QStringLiteral("incluir %1").arg(supervisor);
        // A fixed number, so the test can tell that IncluirOSGeral returns the writer's result
        // unchanged.
        return 7;
    }
    void Editar(const TRascunhoOSGeral&, const TRascunhoOSGeral&, bool supervisor) override {
        chamadas << QStringLiteral("editar %1").arg(supervisor);
    }
    QStringList chamadas;
};

TEST(GravacaoOSGeralTest, RightsAndRequiredFieldsComeBeforeTheWriter) {
    RepositorioGravado r;
    // A default draft lacks all four required fields, so the message must name each one in order,
    // with no line break after the last.
    TRascunhoOSGeral vazia;
    try {
        IncluirOSGeral(r, vazia, true, false);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Preencha os campos obrigatórios:\r\nCliente\r\n"
                                                  "Atendente\r\nTécnico\r\nData de entrada"));
    }
    TRascunhoOSGeral o = NovoRascunhoOSGeral(46000);
    o.Cliente = 1;
    o.Atendente = 1;
    o.Tecnico = 1;
    // The other three fields are now filled, so only the negative entry date can cause the
    // refusal.
    o.Entrada = -1;
    EXPECT_THROW(IncluirOSGeral(r, o, true, false), framework::EArgumentException);
    o.Entrada = 46000;
    // An exception here would fail the test. Passing proves that o is complete, so the refusals
    // below cannot come from a missing field.
    ValidarOSGeral(o);

    // Each row breaks one rule. The new order has matching numbers 0 and 0, so only the check for
    // a positive number stops it; the closed order has matching numbers 3 and 3, so only its state
    // does.
    const struct {
        const char* nome;
        bool incluir;
        bool permitido;
        int codigoOriginal;
        int codigoDados;
        const char* situacao;
        QString mensagem;
    } casos[] = {
        {"include without right", true, false, 0, 0, "A", mensagens_os_geral::kSemPermissaoIncluir},
        {"edit without right", false, false, 3, 3, "A", mensagens_os_geral::kSemPermissaoEditar},
        {"edit of a new order", false, true, 0, 0, "A", mensagens_os_geral::kSelecioneAberta},
        {"edit of another order", false, true, 3, 4, "A", mensagens_os_geral::kSelecioneAberta},
        {"edit of a closed order", false, true, 3, 3, "F", mensagens_os_geral::kSelecioneAberta},
    };
    for (const auto& c : casos) {
        TRascunhoOSGeral original = o;
        original.Codigo = c.codigoOriginal;
        original.Situacao = QString::fromLatin1(c.situacao);
        TRascunhoOSGeral dados = o;
        dados.Codigo = c.codigoDados;
        try {
            if (c.incluir)
                IncluirOSGeral(r, dados, c.permitido, false);
            else
                EditarOSGeral(r, original, dados, c.permitido, false);
            ADD_FAILURE() << c.nome;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem) << c.nome;
        }
    }
    // This covers every refusal above, including the two incomplete drafts: none may have reached
    // the writer.
    EXPECT_TRUE(r.chamadas.isEmpty());
    EXPECT_EQ(IncluirOSGeral(r, o, true, true), 7);
    TRascunhoOSGeral aberta = o;
    aberta.Codigo = 3;
    EditarOSGeral(r, aberta, aberta, true, false);
    // The flags differ between the two calls, which shows that each routine passes on its own
    // supervisor value.
    EXPECT_EQ(r.chamadas, QStringList({"incluir 1", "editar 0"}));
}

}  // namespace
}  // namespace serviceorders

// Reading a general order: the code refused before any connection, a missing order, empty
// details, a deleted object register row, an open travel leg, the orderings, and two reads of
// one order compared.
#include "serviceorders/general/store/leitura_os_geral_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

namespace serviceorders {
namespace {

using teste::M;

// The tests share the database behind banco_ and insert their own orders. Reads go through the
// overload that opens its own connection, so the transaction handling is exercised as well.
class LeituraOSGeralTest : public framework::teste::TesteComBanco<teste::BancoOSGeral> {
protected:
    // Clearing before each test lets the tests reuse order code 1 and count on order 42 being
    // absent.
    void SetUp() override { banco_->Limpar(); }
    TRascunhoOSGeral Ler(int codigo) {
        TRascunhoOSGeral o;
        LerOSGeral(banco_->Definicao(), codigo, o);
        return o;
    }
    // Inserts a head with some columns left out, among them the payment condition, closing date
    // and note, so that reading nulls is covered. DT_CADASTRO lies 0.1234 seconds after
    // DT_ENTRADA.
    void Cabecalho(int codigo) {
        banco_->Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
            "SITUACAO, APRAZO, DT_CADASTRO, DT_ENTRADA) values (?, 5, 2, 3, 'A', 'N', "
            "'2026-04-01 09:00:00.1234', '2026-04-01 09:00')",
            {codigo});
    }
};

TEST_F(LeituraOSGeralTest, ACodeBelowOneIsRefusedBeforeAnyConnection) {
    // 0 is the value just below the limit and -3 a plain negative.
    for (int codigo : {0, -3}) {
        TRascunhoOSGeral o;
        o.Observacao = QStringLiteral("INTACTA");
        // An unknown definition: any connection attempt would fail otherwise.
        try {
            LerOSGeral(QStringLiteral("DefinicaoInexistente"), codigo, o);
            ADD_FAILURE() << codigo;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), kInformeCodigoOrdem);
        }
        // The marker set before the call shows that the refusal did not touch the record.
        EXPECT_EQ(o.Observacao, "INTACTA");
    }
}

TEST_F(LeituraOSGeralTest, AMissingOrderLeavesTheRecordAsGiven) {
    TRascunhoOSGeral o;
    o.Observacao = QStringLiteral("INTACTA");
    try {
        LerOSGeral(banco_->Definicao(), 42, o);
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kOrdemNaoEncontrada);
    }
    EXPECT_EQ(o.Observacao, "INTACTA");
}

TEST_F(LeituraOSGeralTest, AnOrderWithoutDetailsHasEmptyArrays) {
    Cabecalho(1);
    TRascunhoOSGeral o;
    // A product placed in the record beforehand must be gone after the read: the details are
    // replaced, not appended to.
    o.Produtos.append(TProdutoOSGeral());
    LerOSGeral(banco_->Definicao(), 1, o);
    EXPECT_EQ(o.Codigo, 1);
    EXPECT_EQ(o.Cliente, 5);
    // The columns left out of the insert are null and must come back as 0 or an empty text.
    EXPECT_EQ(o.Condicao, 0);
    EXPECT_EQ(o.Fechamento, 0);
    EXPECT_EQ(o.Observacao, "");
    EXPECT_TRUE(o.Produtos.isEmpty() && o.Servicos.isEmpty() && o.Objetos.isEmpty() &&
                o.Duplicatas.isEmpty() && o.Cartoes.isEmpty() && o.Cheques.isEmpty() &&
                o.Deslocamentos.isEmpty());
    // The fourth decimal of a second is kept.
    EXPECT_GT(o.Cadastro, o.Entrada);
    // A TDateTime counts days, and a day has 86400 x 10000 = 864000000 ten-thousandths of a
    // second, so the 0.1234 second gap comes out as 1234.
    EXPECT_NEAR((o.Cadastro - o.Entrada) * 864000000.0, 1234.0, 1e-3);
}

TEST_F(LeituraOSGeralTest, DetailsComeInTheirOrderingsWithTheirConversions) {
    Cabecalho(1);
    // Rows go in out of order, here 30, 10, 20, so that the sorted result can only come from the
    // query's order by.
    for (int p : {30, 10, 20})
        banco_->Exec(
            "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
            "VL_UNITARIO) values (1, ?, 1.5, 2.25)",
            {p});
    for (int p : {9, 4})
        banco_->Exec("insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO) values (1, ?)", {p});
    for (int b : {3, 1})
        banco_->Exec("insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO) values (1, ?)",
                     {b});
    // Removes only the register row; the order's object 3 stays and must still be read, without a
    // description.
    banco_->Exec("delete from TB_CLIENTE_OBJETO where ID_CLIENTE_OBJETO = 3");
    // The receivable code 5000000000 is above 2147483647, so it survives only if it is read as 64
    // bits.
    for (int d : {2, 1})
        banco_->Exec(
            "insert into TB_OSGERAL_COBRANCA (ID_OSGERAL, ID_DUPLICATA, ID_RECEBER) "
            "values (1, ?, 5000000000)",
            {d});
    for (int k : {5, 2})
        banco_->Exec(
            "insert into TB_OSGERAL_CARTAO (ID_OSGERAL, ID_PARCELA, HR_EMISSAO) values "
            "(1, ?, '13:14:15.5')",
            {k});
    for (int h : {8, 6})
        banco_->Exec("insert into TB_OSGERAL_CHEQUE (ID_OSGERAL, ID_PARCELA) values (1, ?)", {h});
    // The later leg is inserted first, and the one after it has neither end date nor final
    // kilometre, which makes it an open leg.
    banco_->Exec(
        "insert into TB_OSGERAL_DESLOCAMENTO (ID_OSGERAL, DT_INICIO, DT_FIM, KM_INICIO, "
        "KM_FIM) values (1, '2026-04-03 08:00', '2026-04-03 09:00', 10, 20)");
    banco_->Exec(
        "insert into TB_OSGERAL_DESLOCAMENTO (ID_OSGERAL, DT_INICIO, KM_INICIO) values "
        "(1, '2026-04-02 08:00', 5)");

    const TRascunhoOSGeral o = Ler(1);
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(o.Produtos.size(), 3);
    EXPECT_EQ(o.Produtos[0].Codigo, 10);
    EXPECT_EQ(o.Produtos[2].Codigo, 30);
    EXPECT_EQ(o.Produtos[0].Quantidade, M("1.5"));
    EXPECT_EQ(o.Produtos[0].ValorUnitario, M("2.25"));
    EXPECT_EQ(o.Produtos[0].TipoDesconto, "");
    EXPECT_EQ(o.Servicos[0].Codigo, 4);
    ASSERT_EQ(o.Objetos.size(), 2);
    EXPECT_EQ(o.Objetos[0].Descricao, "OBJETO 1");
    EXPECT_EQ(o.Objetos[1].Codigo, 3);
    EXPECT_EQ(o.Objetos[1].Descricao, "");
    EXPECT_EQ(o.Duplicatas[0].Codigo, 1);
    EXPECT_EQ(o.Duplicatas[0].Titulo, 5000000000LL);
    EXPECT_EQ(o.Cartoes[0].Codigo, 2);
    // The time is a fraction of a day; times 86400 it gives seconds, 46800 + 840 + 15.5 = 47655.5.
    EXPECT_NEAR(o.Cartoes[0].Hora * 86400.0, 13 * 3600 + 14 * 60 + 15.5, 1e-6);
    EXPECT_EQ(o.Cheques[0].Codigo, 6);
    ASSERT_EQ(o.Deslocamentos.size(), 2);
    EXPECT_EQ(o.Deslocamentos[0].Inicio, teste::Momento(2, 8));
    EXPECT_EQ(o.Deslocamentos[0].Fim, 0);
    EXPECT_EQ(o.Deslocamentos[0].KmFim, 0);
    EXPECT_EQ(o.Deslocamentos[1].Fim, teste::Momento(3, 9));

    // Two reads of the unchanged order are equal; any compared column changed makes them differ.
    EXPECT_TRUE(RascunhosOSGeralIguais(Ler(1), o));
    // The price and time changes are one step in the fourth decimal, to show that such a
    // difference is noticed. The open leg gets KM_FIM 1 because a null already reads as 0.
    const char* mudancas[] = {
        "update TB_OSGERAL set APRAZO = 'S'",
        "update TB_OSGERAL_ITEM set VL_UNITARIO = 2.2501 where ID_PRODUTO = 20",
        "update TB_OSGERAL_CARTAO set HR_EMISSAO = '13:14:15.5001' where ID_PARCELA = 5",
        "update TB_OSGERAL_DESLOCAMENTO set KM_FIM = 1 where KM_FIM is null",
        "update TB_OSGERAL_OBJETO set PROBLEMA = 'X' where ID_CLIENTE_OBJETO = 1",
    };
    // The changes add up in the database, so each read is compared with the one before it;
    // compared with the first read, later statements would pass on the strength of earlier ones.
    TRascunhoOSGeral anterior = o;
    for (const char* sql : mudancas) {
        banco_->Exec(QString::fromLatin1(sql));
        const TRascunhoOSGeral nova = Ler(1);
        EXPECT_FALSE(RascunhosOSGeralIguais(nova, anterior)) << sql;
        anterior = nova;
    }
}

}  // namespace
}  // namespace serviceorders

#include "tools/nfeimport/datamodule/core/itens_nota.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

TEST(ItensNotaTest, UnitValues) {
    struct Caso {
        const char* nome;
        TValoresLinha entrada;
        double qtUnitaria, unitario, maisImpostos, custoTotal;
    };
    TValoresLinha base;
    base.QtCompra = 2;
    base.QtEmbalagem = 12;
    base.QtUnitaria = 1;  // already computed once
    base.VlTotal = 240;
    base.VlIpi = 12;
    base.VlIcmsSt = 12;
    TValoresLinha semQuantidade = base;
    semQuantidade.QtUnitaria = 0;
    semQuantidade.VlUnitario = 7;  // left as it was
    TValoresLinha zerada = base;
    zerada.QtCompra = 0;
    zerada.VlUnitario = 7;
    TValoresLinha todos = base;
    todos.VlDifal = 6;
    todos.VlFCP = 3;
    todos.VlFCPST = 3;
    TValoresLinha semImpostos = base;
    semImpostos.VlIpi = 0;
    semImpostos.VlIcmsSt = 0;
    const Caso casos[] = {
        {"2 x 12 with IPI and ST of 12 each", base, 24, 10, 11, 264},
        {"QtUnitaria still 0", semQuantidade, 0, 7, 0, 0},
        {"a recomputed QtUnitaria of 0", zerada, 0, 0, 0, 0},
        {"DIFAL, FCP and FCP-ST are taxes too", todos, 24, 10, 11.5, 276},
        {"no taxes", semImpostos, 24, 10, 10, 240},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TValoresLinha v = c.entrada;
        CalcularValoresUnitariosMercadoria(v);
        EXPECT_DOUBLE_EQ(v.QtUnitaria, c.qtUnitaria);
        EXPECT_DOUBLE_EQ(v.VlUnitario, c.unitario);
        EXPECT_DOUBLE_EQ(v.VlUnitarioMaisImpostos, c.maisImpostos);
        EXPECT_DOUBLE_EQ(v.VlCustoTotal, c.custoTotal);
    }
}

TEST(ItensNotaTest, LineChecksInOrder) {
    const TDadosValidacaoLinha boa{"CAMISA", 1102, 18, 100, "UN", 1};
    EXPECT_FALSE(ValidarLinhaMercadoria(boa).has_value());
    struct Caso {
        void (*estragar)(TDadosValidacaoLinha&);
        const char* campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](TDadosValidacaoLinha& d) { d.DescricaoCadastro = "  "; }, "DescricaoCadastro",
         "Descrição da mercadoria ou serviço não foi informado."},
        {[](TDadosValidacaoLinha& d) { d.CFOP = 0; }, "CFOP", "CFOP da operação não informado."},
        {[](TDadosValidacaoLinha& d) { d.AliquotaIcms = -1; }, "pcAliquotaIcms",
         "Alíquota informada inválida."},
        {[](TDadosValidacaoLinha& d) { d.BaseIcms = -0.01; }, "pcBaseIcms",
         "Percentual da base de ICMS informado inválido."},
        {[](TDadosValidacaoLinha& d) { d.Unidade = " "; }, "Unidade",
         "Unidade de compra não informada."},
        {[](TDadosValidacaoLinha& d) { d.QtEmbalagem = 0; }, "QtEmbalagem",
         "Quantidade da embalagem não informada."},
    };
    // Each failure on its own, then every failure from that one on: the first still wins.
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        TDadosValidacaoLinha so = boa;
        casos[i].estragar(so);
        TDadosValidacaoLinha varias = boa;
        for (std::size_t j = i; j < std::size(casos); ++j)
            casos[j].estragar(varias);
        for (const TDadosValidacaoLinha& d : {so, varias}) {
            const auto f = ValidarLinhaMercadoria(d);
            ASSERT_TRUE(f.has_value()) << casos[i].campo;
            EXPECT_EQ(f->Campo, casos[i].campo);
            EXPECT_EQ(f->Mensagem, QString::fromUtf8(casos[i].mensagem));
        }
    }
}

TEST(ItensNotaTest, TheFourLists) {
    const auto linha = [](int numero, int produto, int cfop) {
        TLinhaVerificacao l;
        l.Numero = numero;
        l.DescricaoNota = QStringLiteral("ITEM %1").arg(numero);
        l.IdProduto = produto;
        l.CFOP = cfop;
        l.QtCompra = 1;
        l.QtEmbalagem = 1;
        l.CSOSN = "102";
        return l;
    };
    QVector<TLinhaVerificacao> linhas{linha(1, 10, 5102), linha(2, 0, 1102), linha(3, 11, 2102),
                                      linha(4, 12, 6102), linha(12, -1, 1102)};
    EXPECT_EQ(ListarProdutosNaoCadastrados(linhas), "002 - ITEM 2\r\n012 - ITEM 12");
    EXPECT_EQ(ListarProdotosComCFOPInvalido(linhas), "001 - ITEM 1\r\n004 - ITEM 4");
    EXPECT_EQ(ListarProdutosSemGradeSetada(linhas), "");

    linhas[0].PossuiGrade = true;  // 1 x 6 against 6: fine
    linhas[0].QtEmbalagem = 6;
    linhas[0].QtGrade = 6;
    linhas[1].PossuiGrade = true;  // against 5: listed
    linhas[1].QtEmbalagem = 6;
    linhas[1].QtGrade = 5;
    linhas[2].PossuiGrade = true;  // 0.1 x 3 against 0.3: the same at four places
    linhas[2].QtCompra = 0.1;
    linhas[2].QtEmbalagem = 3;
    linhas[2].QtGrade = 0.3;
    EXPECT_EQ(ListarProdutosSemGradeSetada(linhas), "002 - ITEM 2");

    linhas[3].CSOSN = "  ";
    EXPECT_EQ(ListarProdutosSemCSOSN(linhas, "S"), "004 - ITEM 4");
    EXPECT_EQ(ListarProdutosSemCSOSN(linhas, "N"), "");
    EXPECT_EQ(ListarProdutosSemCSOSN(linhas, "M"), "");
    EXPECT_EQ(ListarProdutosNaoCadastrados({}), "");
}

}  // namespace
}  // namespace tools::nfeimport

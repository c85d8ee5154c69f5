/*
 * Exercises the supplier search, the list and the report against a database made anew for each
 * test. SetUp opens the connection, the Exec and Fornecedor helpers write rows with plain SQL, and
 * the tests compare what the queries return. The search and the list work on the fixture's
 * connection, while the report is given only a definition name, which must be registered before it
 * is used.
 */
#include "registrations/suppliers/store/consultas_fornecedor.h"

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace registrations {
namespace {

const QString kDefinicao = QStringLiteral("ConsultasFornecedorTeste");

class ConsultasFornecedorTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        const auto& p = banco_->Params();
        // The report class receives kDefinicao and no connection, so the parameters of this test's
        // database have to be known under that name first.
        testsupport::RegistrarDefinicao(kDefinicao, p);
        conexao_ = std::make_unique<platform::db::Connection>(p);
    }
    void Exec(const QString& sql, const QVariantList& v = {}) { conexao_->ExecSQL(sql, v); }
    void Fornecedor(int codigo, const QString& nome, const QString& documento,
                    const QString& fone = {}) {
        Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, "
            "FOR_ENDUF, FOR_ENDCIDADE) values (:C, :N, :D, 'MG', 'BELO HORIZONTE')",
            {codigo, nome, documento});
        // A supplier created without a phone gets no TBFORFONE row, which the tests use to check
        // that it is still listed.
        if (!fone.isEmpty())
            Exec(
                "insert into TBFORFONE (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO) values (:C, "
                ":F, 'R')",
                {codigo, fone});
    }
    // The codes the search dialog's query finds for the term, in the query's order.
    QList<int> Buscar(const QString& termo) {
        platform::db::Query q(*conexao_);
        FiltrarFornecedores(q, termo);
        QList<int> codigos;
        while (!q.Eof()) {
            codigos << q.FieldByName("FOR_IDFORNECEDOR").AsInteger();
            q.Next();
        }
        q.Close();
        // Sorting makes the result independent of the query's order, so the cases can list the
        // codes ascending.
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }
    std::unique_ptr<testsupport::BancoTeste> banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
};

TEST_F(ConsultasFornecedorTest, TheSearchFindsCodesNamesAndMaskedDocuments) {
    Fornecedor(12, "ALFA", "11222333000181");
    Fornecedor(3, "BETA 12 COMERCIO", "52998224725");
    Fornecedor(4, "GAMA", "11144477735");
    // The term "12" finds supplier 12 by its code and supplier 3 because "BETA 12 COMERCIO"
    // contains it; "gama" shows that case does not matter.
    const std::pair<const char*, QList<int>> casos[] = {
        {"", {3, 4, 12}},        {"12", {3, 12}}, {"11.222.333/0001-81", {12}},
        {"529.982.247-25", {3}}, {"gama", {4}},   {"NADA", {}},
    };
    for (const auto& [termo, esperado] : casos)
        EXPECT_EQ(Buscar(termo), esperado) << termo;
}

TEST_F(ConsultasFornecedorTest, TheListCarriesTheFirstPhoneInNameOrder) {
    // ZETA has the lower code and is inserted first, so only an order by name puts ALFA at the
    // top.
    Fornecedor(1, "ZETA", "1", "3133334444");
    Fornecedor(2, "ALFA", "2");
    platform::db::MemoryTable lista;
    CarregarListaFornecedores(*conexao_, lista);
    ASSERT_EQ(lista.RecordCount(), 2);
    lista.First();
    EXPECT_EQ(lista.Value("FOR_RAZAOSOCIAL").toString(), "ALFA");
    EXPECT_TRUE(lista.Value("FOR_FONE").isNull());
    lista.Next();
    EXPECT_EQ(lista.Value("FOR_FONE").toString(), "3133334444");
    for (const char* c : {"FOR_IDFORNECEDOR", "FOR_NOMEFANTASIA", "FOR_CNPJCPF", "FOR_ENDERECO",
                          "FOR_ENDNUMERO", "FOR_CONTATO"})
        EXPECT_NO_THROW(lista.Value(c)) << c;
}

TEST_F(ConsultasFornecedorTest, TheReportNeedsTheCompanyAndASupplier) {
    TConsultaRelatorioFornecedorFireDAC consulta(kDefinicao);
    // Turns the outcome into a text, so the same call can be repeated as the database fills up.
    const auto mensagem = [&] {
        try {
            DadosRelatorioFornecedor(consulta);
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QStringLiteral("sem erro");
    };
    // Company and supplier are both absent here, so this also fixes which of the two messages
    // comes first.
    EXPECT_EQ(mensagem(), kEmpresaNaoEncontrada);
    Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
        "EMP_COMPLEMENTO) values (1, 'LOJA', 'RUA A', '10', 'SALA 1')");
    EXPECT_EQ(mensagem(), kRelatorioFornecedorVazio);
    Fornecedor(7, "ALFA", "1", "3133334444");
    // A second phone must not repeat supplier 7 in the report. Either number is accepted, since
    // the test does not settle which one counts as first.
    Exec("insert into TBFORFONE (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO) values (7, '9', 'C')");
    Fornecedor(8, "BETA", "2");
    const TDadosRelatorioFornecedor d = DadosRelatorioFornecedor(consulta);
    EXPECT_EQ(d.Empresa.RazaoSocial, "LOJA");
    EXPECT_EQ(d.Empresa.Complemento, "SALA 1");
    ASSERT_EQ(d.Fornecedores.size(), 2);
    for (const auto& f : d.Fornecedores) {
        EXPECT_EQ(f.Cidade, "BELO HORIZONTE");
        EXPECT_EQ(f.UnidadeFederativa, "MG");
        if (f.Codigo == 7)
            EXPECT_TRUE(f.Telefone == "3133334444" || f.Telefone == "9");
        else
            EXPECT_TRUE(f.Telefone.isEmpty());
    }
}

}  // namespace
}  // namespace registrations

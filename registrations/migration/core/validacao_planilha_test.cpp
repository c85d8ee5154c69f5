/*
 * Checks the header rules, the row rules and the import preview of migration spreadsheets against
 * registrations held in memory, so no database takes part. The tests build a template with its
 * opening lines, append rows to it and compare the reported errors or counts. Rows are built by
 * column name, which keeps the tests independent of column positions except where a position is
 * itself the subject. Because the template opens with three lines, the first record is spreadsheet
 * row 4, and the expected row numbers follow from that.
 */
#include "registrations/migration/core/validacao_planilha.h"

#include <gtest/gtest.h>
#include <QMap>

namespace registrations {
namespace {

using T = TMigracaoTipo;

// The registrations the file may refer to: documents by their digits and product codes.
class ConsultaDupla : public IConsultaCadastrosMigracao {
public:
    // Keys hold digits only. The pair is the first code and the number of matches, so {10, 2}
    // describes a document shared by two registrations.
    QMap<QString, std::pair<qint64, int>> documentos;
    QList<qint64> produtos;
    QStringList perguntados;

    // Codes of 0 or less answer 0 even when the list contains them, as the interface promises.
    qint64 BuscarProduto(qint64 codigo) override {
        return codigo > 0 && produtos.contains(codigo) ? codigo : 0;
    }
    // The count is cleared before any return, so a caller that reuses one variable for many rows
    // cannot see the count of an earlier row. The key is reduced to digits first: "529.982.247-25"
    // finds "52998224725".
    qint64 BuscarDocumento(TMigracaoTipo tipo, const QString& documento, int& quantidade) override {
        perguntados << documento;
        quantidade = 0;
        if (tipo == T::mtProdutos)
            return 0;
        const auto it = documentos.constFind(DigitosDocumentoPlanilha(documento));
        if (it == documentos.cend())
            return 0;
        quantidade = it->second;
        return it->first;
    }
    std::vector<QStringList> Exportar(TMigracaoTipo) override { return {}; }
};

// Valid documents for the tests: anything of 11 or 14 digits not starting with "0".
bool Documento(const QString& d) {
    // Length and first character decide alone, so the test documents need no real check digits:
    // 12345678901 passes and 01234567890 fails.
    return (d.size() == 11 || d.size() == 14) && !d.startsWith('0');
}

// These lines take spreadsheet rows 1 to 3, or indexes 0 to 2. A test that adds a line here must
// also move every expected row number.
TPlanilhaMigracao Modelo(T tipo) {
    TPlanilhaMigracao p;
    p.AdicionarLinha({"INSTRUCOES", InstrucoesModeloMigracao(tipo)});
    p.AdicionarLinha({"VERSAO_MODELO", "2"});
    p.AdicionarLinha(ColunasModeloMigracao(tipo).split(';'));
    return p;
}

// A row of the kind with the named cells set.
QStringList Linha(T tipo, const QMap<QString, QString>& valores) {
    // The row gets as many cells as the header, and columns without a value stay empty. A name
    // that is not a column of the kind is dropped without notice, so a misspelt key in a test
    // shows up as an empty cell.
    const QStringList nomes = ColunasModeloMigracao(tipo).split(';');
    QStringList linha;
    for (const QString& nome : nomes)
        linha << valores.value(nome);
    return linha;
}

// The smallest customer row that passes. Inserting the extra map replaces values under equal keys,
// so {"TIPO_PESSOA", "X"} turns the valid "F" into an error.
QStringList ClienteOk(const QMap<QString, QString>& extra = {}) {
    QMap<QString, QString> v{{"TIPO_PESSOA", "F"}, {"NOME_RAZAO_SOCIAL", "ANA"}};
    v.insert(extra);
    return Linha(T::mtClientes, v);
}

// Fills the cells a product must have. Passing an empty text for one of them blanks it again,
// which is how the cases for required fields are made.
QStringList ProdutoOk(const QMap<QString, QString>& extra = {}) {
    QMap<QString, QString> v{{"DESCRICAO", "ARROZ"},
                             {"UNIDADE", "UN"},
                             {"DEPARTAMENTO", "MERCEARIA"},
                             {"SECAO", "GRAOS"},
                             {"MARCA", "BOA"},
                             {"NCM", "10063021"},
                             {"SITUACAO_TRIBUTARIA", "060"},
                             {"ATIVO", "S"}};
    v.insert(extra);
    return Linha(T::mtProdutos, v);
}

TValidacaoPlanilhaMigracao Validar(const TPlanilhaMigracao& p, T tipo, ConsultaDupla& c) {
    return ValidarPlanilhaMigracao(p, tipo, LegendaMigracao(tipo), Documento, c);
}

// Returns the message of a header error, or an empty text when the header is accepted. Only
// ECabecalhoPlanilha is caught, so a header problem raised as another type fails the test.
QString ErroCabecalho(const TPlanilhaMigracao& p, T tipo = T::mtClientes) {
    try {
        ValidarCabecalhoPlanilha(p, tipo, LegendaMigracao(tipo));
    } catch (const ECabecalhoPlanilha& e) {
        return e.Mensagem();
    }
    return {};
}

TEST(ValidacaoPlanilha, Cabecalho) {
    TPlanilhaMigracao umaLinha;
    umaLinha.AdicionarLinha(ColunasModeloMigracao(T::mtClientes).split(';'));
    EXPECT_EQ(ErroCabecalho(umaLinha),
              "A planilha precisa conter cabecalho e ao menos um registro.");

    // The opening lines of the template are recognised, but no header line follows them.
    TPlanilhaMigracao incompleto;
    incompleto.AdicionarLinha({"INSTRUCOES"});
    incompleto.AdicionarLinha({"VERSAO_MODELO", "2"});
    EXPECT_EQ(ErroCabecalho(incompleto), "O modelo esta incompleto. Gere um novo modelo.");

    TPlanilhaMigracao mais = Modelo(T::mtClientes);
    // One column too many gives the general message about the template, not one about a single
    // column. Here the header is the first row, without the opening template lines.
    QStringList longo = ColunasModeloMigracao(T::mtClientes).split(';');
    longo << "EXTRA";
    TPlanilhaMigracao comExtra;
    comExtra.AdicionarLinha(longo);
    comExtra.AdicionarLinha({"1"});
    EXPECT_EQ(ErroCabecalho(comExtra), "O cabecalho nao corresponde ao modelo para Clientes.");
    EXPECT_EQ(ErroCabecalho(Modelo(T::mtClientes), T::mtProdutos),
              "O cabecalho nao corresponde ao modelo para Produtos.");

    // Names are compared without regard to case or outer blanks, so " cpf_cnpj " passes at index
    // 4. "CONTATOS " at index 6 really differs; the message counts columns from 1, hence 7, and
    // quotes the cell as typed with its trailing blank.
    QStringList trocado = ColunasModeloMigracao(T::mtFornecedores).split(';');
    trocado[4] = " cpf_cnpj ";
    trocado[6] = "CONTATOS ";
    TPlanilhaMigracao simples;
    simples.AdicionarLinha(trocado);
    simples.AdicionarLinha({"1"});
    EXPECT_EQ(ErroCabecalho(simples, T::mtFornecedores),
              "Coluna 7 invalida. Esperado \"CONTATO\", recebido \"CONTATOS \".");
    trocado[6] = "contato";
    // Without clearing, the faulty header would remain the first row and be checked again.
    simples.Limpar();
    simples.AdicionarLinha(trocado);
    simples.AdicionarLinha({"1"});
    // The result is the number of header columns: 18 for suppliers and 20 for customers, whether
    // or not the template lines come first.
    EXPECT_EQ(ValidarCabecalhoPlanilha(simples, T::mtFornecedores, "Fornecedores"), 18);
    EXPECT_EQ(ValidarCabecalhoPlanilha(mais, T::mtClientes, "Clientes"), 20);

    // The header errors are raised by the validation too, before any row.
    ConsultaDupla c;
    EXPECT_THROW(Validar(umaLinha, T::mtClientes, c), ECabecalhoPlanilha);
}

TEST(ValidacaoPlanilha, ModeloVazioELinhaMaisLonga) {
    ConsultaDupla c;
    // A valid template without records is reported as an error in the list, with row 0 for the
    // whole file, and raises nothing.
    const auto vazio = Validar(Modelo(T::mtClientes), T::mtClientes, c);
    EXPECT_EQ(vazio.QuantidadeRegistros, 0);
    // Stops the test here if the count is wrong, since the next check reads the first element.
    ASSERT_EQ(vazio.Erros.size(), 1u);
    EXPECT_EQ(
        vazio.Erros[0],
        (TErroPlanilhaMigracao{0, "LINHA", "", "Informe pelo menos um registro para importar."}));

    TPlanilhaMigracao p = Modelo(T::mtClientes);
    // The type "X" would be an error of its own. Since one error is expected, a row longer than
    // the header is reported for its length alone and its cells are not checked.
    QStringList longa = ClienteOk({{"TIPO_PESSOA", "X"}});
    longa << "";  // even an empty cell beyond the header
    p.AdicionarLinha(longa);
    p.AdicionarLinha({" ", ""});  // empty rows are skipped
    const auto r = Validar(p, T::mtClientes, c);
    // The overlong row still counts as a record, while the blank one does not.
    EXPECT_EQ(r.QuantidadeRegistros, 1);
    ASSERT_EQ(r.Erros.size(), 1u);
    EXPECT_EQ(r.Erros[0], (TErroPlanilhaMigracao{4, "LINHA", "",
                                                 "Quantidade de colunas maior que o cabecalho."}));
}

// For products the values replace those of ProdutoOk; for customers and suppliers they are the
// whole row. The errors must be listed in the order the validation reports them, which is not
// always the column order.
struct CasoRegra {
    T tipo;
    QMap<QString, QString> valores;
    std::vector<TErroPlanilhaMigracao> erros;  // row 4
};

TEST(ValidacaoPlanilha, RegrasDePessoaEProduto) {
    const QString num = "Valor numerico invalido; use virgula como separador decimal.";
    const QString neg = "Valor negativo nao permitido.";
    // In text cells "1.500" and "1.234" are refused, as the point could mark thousands or
    // decimals, while "1.500,00" and "0.250" pass. Several faults in one row give several errors,
    // so each case lists all of them.
    const CasoRegra casos[] = {
        {T::mtClientes, {{"TIPO_PESSOA", "f"}, {"NOME_RAZAO_SOCIAL", "A"}}, {}},
        {T::mtClientes,
         {{"TIPO_PESSOA", ""}, {"EMAIL", "x"}},
         {{4, "TIPO_PESSOA", "", "Tipo de pessoa deve ser F ou J."},
          {4, "NOME_RAZAO_SOCIAL", "", "Nome ou razao social obrigatorio."}}},
        {T::mtFornecedores,
         {{"TIPO_PESSOA", "X"}},
         {{4, "TIPO_PESSOA", "X", "Tipo de pessoa deve ser F ou J."},
          {4, "RAZAO_SOCIAL", "", "Razao social obrigatoria."}}},
        {T::mtClientes,
         {{"TIPO_PESSOA", "J"},
          {"NOME_RAZAO_SOCIAL", "A"},
          {"ATIVO", "x"},
          {"CPF_CNPJ", "012.345.678-90"}},
         {{4, "ATIVO", "x", "Informe S ou N."},
          {4, "CPF_CNPJ", "012.345.678-90", "CPF/CNPJ invalido."}}},
        {T::mtClientes, {{"TIPO_PESSOA", "J"}, {"NOME_RAZAO_SOCIAL", "A"}, {"ATIVO", "n"}}, {}},
        // The document matching two registrations; the validator's answer is separate.
        {T::mtClientes,
         {{"TIPO_PESSOA", "F"}, {"NOME_RAZAO_SOCIAL", "A"}, {"CPF_CNPJ", "529.982.247-25"}},
         {{4, "CPF_CNPJ", "529.982.247-25",
           "O documento corresponde a mais de um cadastro existente."}}},
        // Limit, term and indicator, which the import would otherwise drop or store as given.
        {T::mtClientes,
         {{"TIPO_PESSOA", "F"},
          {"NOME_RAZAO_SOCIAL", "A"},
          {"INDICADOR_IE", "3"},
          {"LIMITE_CREDITO", "1.500"}},
         {{4, "INDICADOR_IE", "3", "Informe 1, 2 ou 9."}, {4, "LIMITE_CREDITO", "1.500", num}}},
        {T::mtClientes,
         {{"TIPO_PESSOA", "F"},
          {"NOME_RAZAO_SOCIAL", "A"},
          {"INDICADOR_IE", "9"},
          {"LIMITE_CREDITO", "-5"}},
         {{4, "LIMITE_CREDITO", "-5", neg}}},
        {T::mtClientes,
         {{"TIPO_PESSOA", "F"}, {"NOME_RAZAO_SOCIAL", "A"}, {"LIMITE_CREDITO", "1.500,00"}},
         {}},
        {T::mtFornecedores,
         {{"TIPO_PESSOA", "J"}, {"RAZAO_SOCIAL", "A"}, {"PRAZO_PAGAMENTO", "30,5"}},
         {{4, "PRAZO_PAGAMENTO", "30,5",
           "Prazo de pagamento deve ser um numero inteiro de dias."}}},
        {T::mtFornecedores,
         {{"TIPO_PESSOA", "J"}, {"RAZAO_SOCIAL", "A"}, {"PRAZO_PAGAMENTO", "30"}},
         {}},
        {T::mtProdutos, {}, {}},
        {T::mtProdutos,
         {{"PROD_IDPRODUTO", "12a"},
          {"DESCRICAO", ""},
          {"UNIDADE", ""},
          {"DEPARTAMENTO", ""},
          {"SECAO", ""},
          {"MARCA", ""},
          {"NCM", ""},
          {"SITUACAO_TRIBUTARIA", ""},
          {"ATIVO", ""}},
         {{4, "PROD_IDPRODUTO", "12a", "Informe um identificador numerico valido."},
          {4, "DESCRICAO", "", "Descricao do produto obrigatoria."},
          {4, "UNIDADE", "", "Unidade obrigatoria."},
          {4, "DEPARTAMENTO", "", "Departamento obrigatorio."},
          {4, "SECAO", "", "Secao obrigatoria."},
          {4, "MARCA", "", "Marca obrigatoria."},
          {4, "NCM", "", "NCM e obrigatorio no cadastro atual de produtos."},
          {4, "SITUACAO_TRIBUTARIA", "", "Situacao tributaria obrigatoria."},
          {4, "ATIVO", "", "Informe S ou N."}}},
        {T::mtProdutos,
         {{"PROD_IDPRODUTO", "99"}, {"UNIDADE", "UNID"}, {"NCM", "1006302"}, {"ATIVO", "X"}},
         {{4, "PROD_IDPRODUTO", "99",
           "O produto informado nao existe; deixe o campo vazio para inserir um novo."},
          {4, "UNIDADE", "UNID", "Unidade deve ter no maximo 3 caracteres."},
          {4, "NCM", "1006302", "NCM deve conter 8 digitos."},
          {4, "ATIVO", "X", "Informe S ou N."}}},
        {T::mtProdutos,
         {{"PROD_IDPRODUTO", "7"}, {"NCM", "1006302A"}},
         {{4, "NCM", "1006302A", "NCM deve conter 8 digitos."}}},
        {T::mtProdutos,
         {{"NCM", "1006302123"}},
         {{4, "NCM", "1006302123", "NCM deve conter 8 digitos."}}},
        {T::mtProdutos,
         {{"PRECO_CUSTO", "1.234"},
          {"PRECO_VENDA", "-1"},
          {"ESTOQUE_INICIAL", "1.234.567"},
          {"ESTOQUE_MINIMO", "0.250"},
          {"ALIQUOTA_ICMS", "18,00"}},
         {{4, "PRECO_CUSTO", "1.234", num},
          {4, "PRECO_VENDA", "-1", neg},
          {4, "ESTOQUE_INICIAL", "1.234.567", num}}},
    };
    // Printed with a failure to tell which entry of the table failed.
    int i = 0;
    for (const CasoRegra& caso : casos) {
        // Built anew for each case. Document 52998224725 has two matches and product 7 exists, so
        // an identifier of 99 is reported as missing and 7 is not.
        ConsultaDupla c;
        c.documentos.insert("52998224725", {10, 2});
        c.produtos = {7};
        TPlanilhaMigracao p = Modelo(caso.tipo);
        QMap<QString, QString> v = caso.valores;
        if (caso.tipo == T::mtProdutos) {
            p.AdicionarLinha(ProdutoOk(v));
        } else {
            p.AdicionarLinha(Linha(caso.tipo, v));
        }
        const auto r = Validar(p, caso.tipo, c);
        EXPECT_EQ(r.QuantidadeRegistros, 1) << i;
        // The sizes must agree before the loop, which indexes both lists with the same k.
        ASSERT_EQ(r.Erros.size(), caso.erros.size()) << "case " << i;
        for (size_t k = 0; k < r.Erros.size(); ++k) {
            EXPECT_EQ(r.Erros[k].Campo, caso.erros[k].Campo) << i;
            EXPECT_EQ(r.Erros[k].Mensagem, caso.erros[k].Mensagem) << i;
            EXPECT_EQ(r.Erros[k].Valor, caso.erros[k].Valor) << i;
            EXPECT_EQ(r.Erros[k].Linha, 4) << i;
        }
        ++i;
    }
}

// The same text is read in two ways. In a number cell the point is the decimal separator of the
// file, so 1.234 is valid; in a text cell it is ambiguous and refused.
TEST(ValidacaoPlanilha, NumeroDaCelulaNumericaLidoNaNotacaoDoArquivo) {
    ConsultaDupla c;
    TPlanilhaMigracao p = Modelo(T::mtProdutos);
    p.AdicionarLinha(ProdutoOk({{"PRECO_CUSTO", "1.234"}, {"PRECO_VENDA", "1.234"}}));
    // Indexes count from 0: row 3 is spreadsheet row 4 and column 8 is the ninth. The last
    // argument marks the cell as numeric.
    p.DefinirCelula(3, 8, "1.234", true);  // PRECO_CUSTO stored as a number cell
    const auto r = Validar(p, T::mtProdutos, c);
    ASSERT_EQ(r.Erros.size(), 1u);
    EXPECT_EQ(r.Erros[0].Campo, "PRECO_VENDA");
}

// The later row is blamed, never the first one holding the key. Documents are compared by digits
// and origin codes without regard to case, so "a1" repeats "A1"; the two empty origin codes are
// not duplicates.
TEST(ValidacaoPlanilha, DuplicidadesNoArquivo) {
    ConsultaDupla c;
    TPlanilhaMigracao p = Modelo(T::mtClientes);
    p.AdicionarLinha(ClienteOk({{"CODIGO_ORIGEM", "A1"}, {"CPF_CNPJ", "123.456.789-01"}}));
    p.AdicionarLinha(ClienteOk({{"CODIGO_ORIGEM", "a1"}, {"CPF_CNPJ", "12345678901"}}));
    p.AdicionarLinha(ClienteOk({{"CODIGO_ORIGEM", ""}}));
    p.AdicionarLinha(ClienteOk({{"CODIGO_ORIGEM", ""}}));
    const auto r = Validar(p, T::mtClientes, c);
    EXPECT_EQ(r.QuantidadeRegistros, 4);
    const std::vector<TErroPlanilhaMigracao> esperado = {
        {5, "CPF_CNPJ", "12345678901", "Registro duplicado no arquivo."},
        {5, "CODIGO_ORIGEM", "a1", "Codigo de origem duplicado no arquivo."},
    };
    EXPECT_EQ(r.Erros, esperado);

    // Products: id, origin and barcode, each with its own message; keys of different columns
    // do not collide.
    TPlanilhaMigracao prod = Modelo(T::mtProdutos);
    // Product 5 must exist, or errors about an unknown identifier would join the expected ones.
    c.produtos = {5};
    prod.AdicionarLinha(
        ProdutoOk({{"PROD_IDPRODUTO", "5"}, {"CODIGO_ORIGEM", "5"}, {"CODIGO_BARRAS", "789"}}));
    prod.AdicionarLinha(
        ProdutoOk({{"PROD_IDPRODUTO", "5"}, {"CODIGO_ORIGEM", "5"}, {"CODIGO_BARRAS", "789"}}));
    const auto rp = Validar(prod, T::mtProdutos, c);
    const std::vector<TErroPlanilhaMigracao> esperadoProd = {
        {5, "PROD_IDPRODUTO", "5", "Identificador de produto duplicado no arquivo."},
        {5, "CODIGO_ORIGEM", "5", "Codigo de origem duplicado no arquivo."},
        {5, "CODIGO_BARRAS", "789", "Codigo de barras duplicado no arquivo."},
    };
    EXPECT_EQ(rp.Erros, esperadoProd);
}

TEST(ValidacaoPlanilha, PrevisaoDaImportacao) {
    ConsultaDupla c;
    c.documentos.insert("11111111111", {3, 1});
    c.documentos.insert("22222222222", {4, 2});
    TPlanilhaMigracao p = Modelo(T::mtClientes);
    p.AdicionarLinha(ClienteOk({{"CPF_CNPJ", "111.111.111-11"}}));
    p.AdicionarLinha(ClienteOk());  // no document: new
    // The empty row is not counted but still takes spreadsheet row 6. The next record is therefore
    // row 7, and the one appended further down is row 8, as its error message says.
    p.AdicionarLinha({});
    p.AdicionarLinha(ClienteOk({{"CPF_CNPJ", "33333333333"}}));
    auto v = PreverImportacao(p, T::mtClientes, c, true);
    EXPECT_EQ(v.Novos, 2);
    EXPECT_EQ(v.Atualizados, 1);
    EXPECT_EQ(v.Ignorados, 0);
    // With updating turned off, the matched customer moves from updated to ignored; the two new
    // ones are unaffected.
    v = PreverImportacao(p, T::mtClientes, c, false);
    EXPECT_EQ(v.Novos, 2);
    EXPECT_EQ(v.Atualizados, 0);
    EXPECT_EQ(v.Ignorados, 1);

    p.AdicionarLinha(ClienteOk({{"CPF_CNPJ", "222.222.222-22"}}));
    try {
        PreverImportacao(p, T::mtClientes, c, true);
        // Reached only when the ambiguous document raised nothing.
        ADD_FAILURE() << "no error";
    } catch (const EPlanilhaMigracao& e) {
        EXPECT_EQ(e.Mensagem(),
                  "A linha 8 corresponde a mais de um cadastro; corrija a "
                  "duplicidade antes de importar.");
    }

    c.produtos = {7};
    TPlanilhaMigracao prod = Modelo(T::mtProdutos);
    prod.AdicionarLinha(ProdutoOk());
    prod.AdicionarLinha(ProdutoOk({{"PROD_IDPRODUTO", "7"}}));
    // The preview does not validate: an identifier that is no number finds no product and counts
    // as new, beside the row without one.
    prod.AdicionarLinha(ProdutoOk({{"PROD_IDPRODUTO", "x"}}));
    v = PreverImportacao(prod, T::mtProdutos, c, true);
    EXPECT_EQ(v.Novos, 2);
    EXPECT_EQ(v.Atualizados, 1);
    v = PreverImportacao(prod, T::mtProdutos, c, false);
    EXPECT_EQ(v.Ignorados, 1);
}

}  // namespace
}  // namespace registrations

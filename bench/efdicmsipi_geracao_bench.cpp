// efdicmsipi's run without its window on an embedded Firebird database: one month of N
// documents (default 100,000: half suppliers' notes of goods, half NFC-e) with 10 items each
// (1,000,000 items), 200 products and 20 suppliers. Times the database preparation routine by
// routine and the generation phase by phase (blocks 0, C, D, E, H and 1, writing the file),
// with the peak resident memory after each, beside the bare reading of the same item rows in
// the same run. Filling the database is not timed.
// usage: efdicmsipi_geracao_bench [documents [copy of the file]]
#include <sys/resource.h>

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"
#include "tools/sped/efdicmsipi/store/dtm_conexao.h"
#include "tools/sped/efdicmsipi/store/geracao_efd.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using bench::Executar;
using bench::PicoMB;
using bench::Relogio;
using bench::Segundos;

namespace {

// Fills the tables in order of dependence: company, accountant, unit, tax situation and CFOPs,
// then products and suppliers, then the documents that name them. The identifiers are fixed
// ranges, products 1 to 200 and suppliers 1 to 20, and the mod expressions in the document blocks
// must stay within them.
void Preencher(platform::db::Connection& c, int documentos) {
    const int notas = documentos / 2;
    // The remainder goes to the coupons, so an odd count is kept whole: 5 documents are 2 notes
    // and 3 coupons.
    const int cupons = documentos - notas;
    // Rows that the test database may already hold use "update or insert", which matches on the
    // primary key and works in both cases. The company and the accountant are plain inserts.
    for (const char* s : {
             "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
             "EMP_UF, EMP_CIDADE, EMP_CEP, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_FONE) values "
             "(1, 'Mercado Bom Preco Ltda', '11222333000181', '110042490114', 'SP', 'Sao Paulo', "
             "'01001000', 'Praca da Se', '100', 'Se', '1133334444')",
             "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CEP, ENDERECO, CIDADE, UF) "
             "values (1, 'Ana Contadora', '12345678909', '1SP123456', '01001000', 'Rua', "
             "'Sao Paulo', 'SP')",
             "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
             "'Unidade')",
             "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
             "SIT_TRIBUTA) values ('T', 'Tributado', 'S')",
             "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
             "(1102, 'Compra', 'S')",
             "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
             "(5102, 'Venda', 'S')",
         }) {
        c.ExecSQL(QString::fromLatin1(s));
    }
    // The loop runs inside the engine as one statement, which spares a client call per row. The :i
    // in it is the block's own variable, not a parameter to bind. Unit UN and situation T must
    // already exist as inserted above.
    Executar(
        c, QStringLiteral("execute block as declare i integer = 1; begin while (i <= 200) do begin "
                          "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, "
                          "PROD_IDUNIDADE, PROD_IDCSTA, PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, "
                          "PROD_TIPOITEM, PROD_IDSITTRIBUTARIA) values (:i, 'Produto ' || :i, "
                          "'1006.30.21', 'UN', 0, '00', 100, 18, '00', 'T'); i = i + 1; end end"));
    // The suppliers differ in identifier and name and share the rest of their data, the CNPJ
    // included.
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= 20) do begin "
                    "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
                    "FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDERECO) values "
                    "(:i, 'J', 'Fornecedor ' || :i, '45997418000153', 'ISENTO', 'Sao Paulo', "
                    "'SP', 'Rua A'); i = i + 1; end end"));
    // Dates run from 1 to 28 March, inside the period main generates: note 1 is on the 2nd, note
    // 28 on the 1st. Ten items of 100 with 18 of ICMS make the header's 1000 and 180. Products
    // follow mod(n * 10 + i, 200) + 1, so note 1 uses 12 to 21 and twenty notes go through all
    // 200. The key is 25 + 9 + 1 + 8 + 1 = 44 digits.
    Executar(c, QStringLiteral(
                    "execute block as declare n integer = 1; declare i integer; declare d date; "
                    "begin while (n <= %1) do begin d = dateadd(mod(n, 28) day to date "
                    "'2026-03-01'); insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, "
                    "NFE_SITUACAO, NFE_SPEDFISCAL, NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, "
                    "NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE, NFE_CHAVE, NFE_VLRPRODUTO, "
                    "NFE_VLRNOTAFISCAL, NFE_VLRBASEICMS, NFE_VLRICMS) values (:n, mod(:n, 20) + "
                    "1, 'F', 'S', '55', :d, :d, :n, '1', '3526034599741800015355001' || "
                    "lpad(:n, 9, '0') || '1' || lpad(:n, 8, '0') || '0', 1000, 1000, 1000, 180); "
                    "i = 1; while (i <= 10) do begin "
                    "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
                    "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, "
                    "NFEI_QUANTDIGITADA, NFEI_VLRALIQUOTA, NFEI_VLRTOTAL, NFEI_ICMS_VBC, "
                    "NFEI_ICMS_VICMS) values (:n, :i, mod(:n * 10 + :i, 200) + 1, 'UN', 1102, "
                    "0, '00', 2.5, 18, 100, 100, 18); i = i + 1; end n = n + 1; end end")
                    .arg(notas));
    // Numbering restarts at 1, which is possible because coupons have their own tables. The
    // products shift by one per coupon, mod(n + i, 200) + 1: coupon 1 uses 3 to 12, coupon 2 uses
    // 4 to 13. Neither coupons nor items are cancelled, and each item is 1 x 10 = 10.
    Executar(c, QStringLiteral(
                    "execute block as declare n integer = 1; declare i integer; declare d "
                    "timestamp; begin while (n <= %1) do begin d = dateadd(mod(n, 28) day to "
                    "timestamp '2026-03-01 08:00:00'); insert into TBCUPOMFISCAL "
                    "(CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, DFE_NUMERO, "
                    "DFE_SERIE, DFE_CHAVE) values (:n, :d, 'N', 65, :n, 1, "
                    "'3526031122233300018165001' || lpad(:n, 9, '0') || '1' || lpad(:n, 8, "
                    "'0') || '0'); i = 1; while (i <= 10) do begin insert into "
                    "TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
                    "CFI_IDUNIDADE, CFOP, CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, "
                    "CFI_VLRTOTAL, CFI_CANCELADO) values (:n, :i, mod(:n + :i, 200) + 1, 'UN', "
                    "5102, '1800', 1, 10, 10, 'N'); i = i + 1; end n = n + 1; end end")
                    .arg(cupons));
}

// The bare reading of the item rows the run reads: every row fetched and discarded.
double LeituraCrua(platform::db::Connection& c) {
    // The clock covers the transaction and the opening of each query as well as the fetching. The
    // result is a yardstick for the machine: the generation has to read these rows too, so its
    // times are judged beside this one.
    const auto inicio = Relogio::now();
    c.StartTransaction();
    for (const char* sql : {"select * from TBNFENTRADA", "select * from TBNFENTRADAITEM",
                            "select * from TBCUPOMFISCAL", "select * from TBCUPOMFISCALITEM"}) {
        platform::db::Query q(c);
        q.Open(QString::fromLatin1(sql));
        const int campos = q.FieldCount();
        for (; !q.Eof(); q.Next()) {
            // Each value is asked for, not just each row, so that the cost of getting the fields
            // out is part of the measure.
            for (int f = 0; f < campos; ++f) {
                (void)q.Fields(f).Value();
            }
        }
        q.Close();
    }
    c.Commit();
    return Segundos(inicio);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int documentos = argc > 1 ? std::atoi(argv[1]) : 100000;
    testsupport::BancoTeste banco;
    {
        // The filling connection lives in this block and is gone before TdtmConexao is built on
        // the same parameters.
        platform::db::Connection c(banco.Params());
        const auto inicio = Relogio::now();
        Preencher(c, documentos);
        std::printf("fixture: %d documents, %d items (%.1f s, not timed)\n", documentos,
                    documentos * 10, Segundos(inicio));
        std::printf("bare reading of the same tables: %.2f s\n", LeituraCrua(c));
    }
    QTemporaryDir pasta;
    // The period and the switches must match the fixture: March 2026 holds all its dates, and
    // entradas and nfce select the two kinds of document it contains. The other kinds are off
    // because no rows were inserted for them.
    tools::efdicmsipi::OpcoesEfdIcmsIpi o;
    o.dataInicial = QDate(2026, 3, 1);
    o.dataFinal = QDate(2026, 3, 31);
    o.arquivo = pasta.filePath(QStringLiteral("SPEDFISCAL.TXT"));
    o.entradas = true;
    o.saidas = o.saidasA1 = o.cupomFiscal = o.cupomSat = o.cartao = false;
    o.nfce = true;
    o.idInventario = 0;
    o.codigoReceita = QStringLiteral("046-2");
    o.vencimento = QDate(2026, 4, 15);
    o.mesReferencia = QDate(2026, 3, 1);

    tools::efdicmsipi::TdtmConexao dm(banco.Params());
    tools::sped::efd::TFxSPEDFiscal fx;
    // Built from dm and fx, which are declared first and so are destroyed after it.
    tools::efdicmsipi::TGeracaoEfdIcmsIpi g(dm, fx);
    {
        auto marco = Relogio::now();
        const auto inicio = marco;
        // Prints the time since marco under the name of the routine that has just ended, then
        // restarts the clock. Resetting after the print keeps the printing out of the next
        // routine's time.
        const auto passo = [&](const char* nome) {
            std::printf("preparation: %-26s %6.2f s, peak RSS %ld MB\n", nome, Segundos(marco),
                        PicoMB());
            marco = Relogio::now();
        };
        // The routines run before Gerar and outside its clock. Each must be followed by its passo,
        // or its time would be added to the next name printed.
        g.AjustarProdutos();
        passo("products");
        g.MarcarNotasSpedFiscal(o);
        passo("notes' flags");
        g.RatearAcrescimos(o);
        passo("coupons' additions");
        g.RatearDescontos(o);
        passo("coupons' discounts");
        std::printf("preparation: whole                      %6.2f s\n", Segundos(inicio));
    }
    // Names the stretch before the first progress report, which has no text of its own.
    QString fase = QStringLiteral("start (inventory table, opening)");
    auto marco = Relogio::now();
    const auto inicio = marco;
    // A report announces the phase that begins, so it is the moment to print the one that ends. If
    // "A" arrives at 2 s and "B" at 5 s, the first prints the start with 2.00 and the second
    // prints A with 3.00. The lambda holds references to fase and marco, which therefore must
    // outlive the call to Gerar.
    g.SetProgressoGeral([&](const QString& texto, int, int) {
        // Further reports with the same text are progress within a phase; without this test each
        // would print a line and split the phase's time.
        if (texto == fase) {
            return;
        }
        std::printf("  %-34s %6.2f s, peak RSS %ld MB\n", fase.toUtf8().constData(),
                    Segundos(marco), PicoMB());
        fase = texto;
        marco = Relogio::now();
    });
    g.Gerar(o);
    // The last phase has no later report to close it, so it is printed here, after Gerar returns.
    std::printf("  %-34s %6.2f s, peak RSS %ld MB\n", fase.toUtf8().constData(), Segundos(marco),
                PicoMB());
    // The goal is text to read beside the result; neither it nor the number of check messages
    // changes the exit code.
    std::printf(
        "generation: whole %.2f s (goal 30 s), %.1f MB file, peak RSS %ld MB, %lld check "
        "messages\n",
        Segundos(inicio), QFileInfo(o.arquivo).size() / 1048576.0, PicoMB(),
        static_cast<long long>(g.Erros().size()));
    // The file kept for comparison with another build's.
    if (argc > 2) {
        // QFile::copy does not overwrite, so an earlier copy has to go first. The copy is needed
        // because the original lies in the temporary directory, deleted when main ends.
        QFile::remove(QString::fromLocal8Bit(argv[2]));
        QFile::copy(o.arquivo, QString::fromLocal8Bit(argv[2]));
    }
    return 0;
}

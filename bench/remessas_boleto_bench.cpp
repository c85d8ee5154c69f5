// The remittance registry on an embedded Firebird database of 100,000 open receivables (1,000
// customers): registering a remittance of 10,000 titles (the time the configuration row stays
// locked, since the whole registration is one transaction under that lock), median of three
// rounds on new titles, and the list of available titles over all the open receivables (a
// third of them sent), median of three. Then, on a copy of the file, the same 10,000 title
// inserts and the same select through isql-fb. Goals: the registration under 5 s, the list
// under 2 s. Filling is not timed.
#include "banking/boletos/store/remessas_boleto_firedac.h"
#include "bench/medicao_banco.h"
#include "testsupport/banco_teste.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using bench::Executar;
using bench::Isql;
using bench::Mediana;
using bench::Relogio;
using bench::Segundos;

namespace {

// The rounds register ids 1 to 30,000 and the isql-fb script takes 30,001 to 40,000, so this must
// stay at four times kPorRemessa or more; below that, some titles would name receivables that were
// never filled.
constexpr int kReceber = 100000;
constexpr int kPorRemessa = 10000;
const QString kDefinicao = QStringLiteral("RemessasBench");

// Customers go in before receivables, because each receivable points at one of the customers 1 to
// 1000: mod(i, 1000) + 1 gives 2 for i = 1 and wraps to 1 for i = 1000.
void Preencher(const platform::db::ConnectionParams& params) {
    platform::db::Connection c(params);
    c.Open();
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= 1000) do begin "
                    "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                    "CLI_TPPESSOA, CLI_INDIE, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, "
                    "CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, CLI_ESTCIVIL, CLI_SITUACAO, "
                    "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (:i, "
                    "'CLIENTE DA LOJA ' || :i, '123.456.789-09', 'F', '9', 'RUA DAS FLORES', "
                    "'12', 'CENTRO', 'JOINVILLE', 'SC', '89201000', 'S', 'L', 'N', 'N', 'S'); "
                    "i = i + 1; end end"));
    // The row count replaces %1 before the statement is sent. Issue dates spread over 365 days and
    // the due date falls 30 days after the issue: i = 365 is issued on 2025-01-01 and due on
    // 2025-01-31. All rows start in situation 'A', the one the isql-fb select filters on.
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                    "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                    "REC_NUMDOCUMENTO, REC_DTCADASTRO, REC_DTEMISSAO, REC_DTVENCIMENTO, "
                    "REC_VALOR) values (:i, mod(:i, 1000) + 1, 'A', :i, "
                    "dateadd(mod(:i, 365) day to timestamp '2025-01-01 10:00'), "
                    "dateadd(mod(:i, 365) day to date '2025-01-01'), "
                    "dateadd(mod(:i, 365) + 30 day to date '2025-01-01'), 100 + mod(:i, 900)); "
                    "i = i + 1; end end")
                    .arg(kReceber));
    // ID 1 is the value main passes as the first argument of Registrar.
    c.ExecSQL(QStringLiteral(
        "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, CONTA, CARTEIRA, LAYOUT_CNAB) "
        "values (1, 'cobBradesco', '1234', '98765', '09', 0)"));
}

// Builds the titles in memory, without reading the database, with consecutive codes from
// `primeiro`. The codes are ids that Preencher filled, so a caller must keep the whole range
// within 1 to kReceber.
QVector<banking::TTituloNovaRemessa> Selecao(int primeiro) {
    QVector<banking::TTituloNovaRemessa> v;
    v.reserve(kPorRemessa);
    for (int i = primeiro; i < primeiro + kPorRemessa; ++i) {
        banking::TTituloNovaRemessa t;
        t.Codigo = i;
        t.Vencimento = QDate(2025, 2, 1);
        // The raw amount differs for each title. For i = 1 it is 1000001, which the formula of the
        // isql-fb script, 100 + i / 10000, writes as 100.0001.
        t.Valor = platform::base::Currency::FromRaw(1000000 + i);
        // Same wrap as in the fill, so the name agrees with the receivable's customer: title 1000
        // gives CLIENTE DA LOJA 1.
        t.Cliente = QStringLiteral("CLIENTE DA LOJA %1").arg(i % 1000 + 1);
        t.Documento = QStringLiteral("12345678909");
        t.Endereco = QStringLiteral("RUA DAS FLORES");
        t.Numero = QStringLiteral("12");
        t.Bairro = QStringLiteral("CENTRO");
        t.Cidade = QStringLiteral("JOINVILLE");
        t.UnidadeFederativa = QStringLiteral("SC");
        t.CEP = QStringLiteral("89201000");
        v << t;
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testsupport::BancoTeste banco;
    // The repository below receives only this name, not the parameters, so the definition has to
    // be registered before it is used.
    testsupport::RegistrarDefinicao(kDefinicao, banco.Params());
    Preencher(banco.Params());

    banking::TRemessasBoletoFireDAC repo(kDefinicao);
    std::vector<double> registros;
    for (int r = 0; r < 3; ++r) {
        // The rounds start at 1, 10,001 and 20,001, so no title is sent twice. The selection is
        // built before the clock starts and stays out of the time.
        const auto selecao = Selecao(1 + r * kPorRemessa);
        const auto t = Relogio::now();
        repo.Registrar(1, QStringLiteral("BENCH"), selecao);
        registros.push_back(Segundos(t));
    }
    std::vector<double> listas;
    int linhas = 0;
    // Runs after all the registrations: 30,000 of the 100,000 receivables are then in a
    // remittance, and each round lists the same state.
    for (int r = 0; r < 3; ++r) {
        const auto t = Relogio::now();
        repo.BuscarDisponiveis(0, banking::TDataFiltroRemessa::dfCadastro, {}, {});
        listas.push_back(Segundos(t));
        // Counted after the clock has stopped. Each round overwrites the count, and the last one
        // is printed.
        linhas = repo.Disponiveis().RecordCount();
    }
    std::printf("registration of %d titles: %.3f s (goal < 5 s)\n", kPorRemessa,
                Mediana(registros));
    std::printf("available titles, %d rows: %.3f s (goal < 2 s)\n", linhas, Mediana(listas));

    // The same work through isql-fb, on a copy of the file (this process's engine keeps the
    // original).
    QTemporaryDir copia;
    // QFile::copy does not overwrite an existing file; the new temporary directory guarantees that
    // the name is free.
    const QString arquivoIsql = copia.filePath(QStringLiteral("isql.fdb"));
    if (!QFile::copy(banco.Params().database, arquivoIsql)) {
        std::fprintf(stderr, "could not copy the database for isql-fb\n");
        return 1;
    }
    // The remittance row 99 comes first in the script, since every title inserted after it carries
    // that ID.
    QString insercoes = QStringLiteral(
        "set names ISO8859_1;\ninsert into TBBOLETO_REMESSA (ID_BOLETO_REMESSA, DATA) values "
        "(99, current_timestamp);\n");
    // This is 30,001, the first id the rounds left alone. The copy already holds the titles 1 to
    // 30,000, so starting lower would insert titles that were sent before.
    const int primeiro = 1 + 3 * kPorRemessa;
    for (int i = primeiro; i < primeiro + kPorRemessa; ++i) {
        insercoes += QStringLiteral(
                         "insert into TBBOLETO_REMESSA_TITULOS (ID_BOLETO_REMESSA, ID_TITULO, "
                         "DT_VENCIMENTO, VALOR, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, "
                         "CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) "
                         "values (99, %1, '2025-02-01', %2, 'CLIENTE DA LOJA %3', "
                         "'12345678909', 'RUA DAS FLORES', '12', 'CENTRO', 'JOINVILLE', 'SC', "
                         "'89201000');\n")
                         .arg(i)
                         .arg(100 + i / 10000.0, 0, 'f', 4)
                         .arg(i % 1000 + 1);
    }
    // A single commit after the last insert keeps them all in one transaction, as the registration
    // does.
    insercoes += QStringLiteral("commit;\n");
    const double isqlInsercoes = Isql(arquivoIsql, insercoes);
    // The left join keeps receivables without a remittance, with ENVIADO null. It runs after the
    // inserts on the same copy, so the sent titles are 40,000 here against 30,000 in the timed
    // list.
    const double isqlLista = Isql(
        arquivoIsql, QStringLiteral("set heading off;\nselect R.*, T.ID_BOLETO_REMESSA as ENVIADO "
                                    "from VWCONTAR R left join TBBOLETO_REMESSA_TITULOS T on "
                                    "T.ID_TITULO = R.REC_IDRECEBER where R.REC_SITUACAO = 'A';\n"));
    std::printf("isql-fb: %d title inserts %.3f s, the same select %.3f s\n", kPorRemessa,
                isqlInsercoes, isqlLista);
    return 0;
}

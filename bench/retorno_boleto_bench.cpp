// Return processing on an embedded Firebird database (a copy of the template the initialiser
// builds, as dbinit does) of 100,000 open receivables (100 customers): Bradesco CNAB 400 returns
// of 20,000, 50,000 and 100,000 liquidations, written over the layout's own return records, are
// read (digest, layout reader, one lookup per title), matched and settled in one transaction and
// archived in "Bkp"; median of three rounds per size, the receivables reopened and the file put
// back between rounds (not timed). The time per title shows whether the whole stays linear.
// Then, on a copy of the file, 20,000 lookups and 20,000 guarded updates in one transaction
// through isql-fb. Goals: 20,000 titles read, matched and settled under 5 s; 100,000 read and
// matched under 3 s. Filling is not timed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "banking/boletos/store/processamento_retorno_boleto.h"
#include "banking/boletos/ui/frm_boleto_retorno.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "bench/medicao_banco.h"
#include "bo_caminhos.h"
#include "testsupport/banco_teste.h"

using bench::Executar;
using bench::Isql;
using bench::Mediana;
using bench::Relogio;
using bench::Segundos;

namespace {

// The receivables filled, and the return sizes measured.
constexpr int kTitulos = 100000;
// No size may exceed kTitulos: a return names the receivables 1 to its size, and main stops unless
// every one of them is matched.
constexpr int kTamanhos[] = {20000, 50000, 100000};
// The titles of the isql-fb comparison.
constexpr int kTitulosIsql = 20000;
const QString kDefinicao = QStringLiteral("RetornoBench");

// `pasta` is stored as the return directory of the configuration, so it must be the folder where
// main writes the return file.
void Preencher(const platform::db::ConnectionParams& params, const QString& pasta) {
    platform::db::Connection c(params);
    c.Open();
    c.ExecSQL(QStringLiteral(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, "
        "EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP) values (1, 'MERCEARIA SAO JOAO "
        "LTDA', '11222333000181', 'RUA DAS FLORES', '100', 'CENTRO', 'OSASCO', 'SP', "
        "'06029900')"));
    // The folder is bound as a parameter, so a quote or a backslash in the path cannot break the
    // statement.
    c.ExecSQL(QStringLiteral("insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, "
                             "AGENCIA_DIGITO, CONTA, CONTA_DIGITO, CODIGO_CEDENTE, CARTEIRA, "
                             "LAYOUT_CNAB, DIR_ARQ_RETORNO) values (1, 'cobBradesco', '1234', "
                             "'5', '12345', '6', '4567890', '09', 0, ?)"),
              {pasta});
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = 1; begin while (i <= 100) do begin "
                    "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                    "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
                    "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (:i, "
                    "'CLIENTE DA LOJA ' || :i, '123.456.789-09', 'F', '9', 'SC', 'S', 'L', 'N', "
                    "'N', 'S'); i = i + 1; end end"));
    // Every receivable is worth 150 with nothing amortised, so its open balance is 150.00. The
    // amounts that Retorno writes and the isql-fb updates both rest on this value.
    Executar(
        c, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                          "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                          "REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO, "
                          "REC_VALOR_RESTANTE) values (:i, mod(:i, 100) + 1, 'A', '2026-03-01', "
                          "'2026-04-10', 150, 0, 0); i = i + 1; end end")
               .arg(kTitulos));
}

// The liquidation of the receivables 1 to `titulos`, over the Bradesco layout's header, detail
// and trailer.
QByteArray Retorno(int titulos) {
    // Reads the model from the source tree, so the benchmark needs that tree at run time.
    QFile f(bo_caminhos::BANKING_SOURCE_DIR() +
            QStringLiteral("/bradesco/core/testdata/retorno400.ret"));
    if (!f.open(QIODevice::ReadOnly)) {
        // An empty result is the failure signal; main tests for it and stops.
        return {};
    }
    // Latin-1 maps one byte to one character, so the fixed columns of the record can be used as
    // string positions. Dropping empty parts removes the piece after the final line break, which
    // makes the last entry the trailer.
    const QStringList modelo =
        QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Pads with zeros on the left but does not cut a longer number, which would shift the columns
    // after it. The largest sequence number here, 100,002 in the trailer of the largest return,
    // still fits its six digits.
    const auto num = [](qint64 v, int n) {
        return QString::number(v).rightJustified(n, QLatin1Char('0'));
    };
    QStringList linhas{modelo.first()};
    for (int i = 1; i <= titulos; ++i) {
        // Each record starts from a fresh copy of the model's detail line. The positions count
        // from zero, and every replacement is as wide as the field it overwrites, so the length of
        // the record does not change.
        QString l = modelo[1];
        l.replace(108, 2, QStringLiteral("06"));
        // The receivable's id, padded with spaces on the right to ten characters; this is what
        // ties the record to the row filled by Preencher.
        l.replace(116, 10, QString::number(i).leftJustified(10));
        l.replace(152, 13, num(15000, 13));
        // The amount paid, in cents, lies 0 to 99 cents above the 150.00 due: title 123 gets
        // 0000000015023, or 150.23. Settlements therefore carry varying surpluses instead of one
        // constant.
        l.replace(253, 13, num(15000 + i % 100, 13));
        l.replace(295, 6, QStringLiteral("150426"));
        // `linhas` already holds the header, so the first detail is numbered 2; the trailer
        // continues the same count.
        l.replace(394, 6, num(linhas.size() + 1, 6));
        linhas << l;
    }
    QString trailer = modelo.last();
    trailer.replace(394, 6, num(linhas.size() + 1, 6));
    linhas << trailer;
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The layout is registered before any return is read, since the configuration names the bank
    // only by its text id.
    banking::RegistrarLayoutBradesco();
    testsupport::BancoTeste banco;
    testsupport::RegistrarDefinicao(kDefinicao, banco.Params());
    QTemporaryDir pasta;
    Preencher(banco.Params(), pasta.path());
    const QString nome = QStringLiteral("CB150426.RET");

    std::printf("%8s %12s %14s %12s %14s %10s\n", "titles", "read+match s", "us per title",
                "settle s", "us per title", "total s");
    for (const int titulos : kTamanhos) {
        // Built once for each size and outside the timing; the three rounds write the same bytes.
        const QByteArray dados = Retorno(titulos);
        if (dados.isEmpty()) {
            std::fprintf(stderr, "the layout's return file was not found\n");
            return 1;
        }
        std::vector<double> leituras, baixas, totais;
        for (int r = 0; r < 3; ++r) {
            // Processing moves the return into "Bkp", so the copy of the previous round is removed
            // before the same name is used again. In the first round there is nothing to remove,
            // and the call just returns false.
            QFile::remove(pasta.filePath(QStringLiteral("Bkp/") + nome));
            QFile f(pasta.filePath(nome));
            if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size()) {
                return 1;
            }
            // Closing flushes the buffered bytes, so the reader finds the complete file.
            f.close();
            {
                platform::db::Connection c(banco.Params());
                c.Open();
                // Touches only the rows settled by the previous round. It has its own connection
                // and scope, both finished before the clock starts.
                c.ExecSQL(QStringLiteral(
                    "update TBCONTAR set REC_SITUACAO = 'A' where REC_SITUACAO <> 'A'"));
            }
            // A new object in each round, so nothing matched in an earlier round is carried over.
            banking::TProcessamentoRetornoBoleto retorno(banking::LeitorRetornoBoleto(kDefinicao),
                                                         kDefinicao);
            retorno.ListarArquivos();
            const auto inicio = Relogio::now();
            retorno.Ler(nome);
            const double leitura = Segundos(inicio);
            // Every title has to be matched, or the times would describe less work than the size
            // printed beside them.
            if (!retorno.PodeProcessar() || retorno.Baixas().size() != titulos) {
                std::fprintf(stderr, "the return was not matched: %d settlements\n",
                             int(retorno.Baixas().size()));
                return 1;
            }
            const auto baixa = Relogio::now();
            retorno.Processar(QStringLiteral("BENCH"));
            baixas.push_back(Segundos(baixa));
            leituras.push_back(leitura);
            // Runs from the start of the reading, so it also includes the check between the two
            // steps.
            totais.push_back(Segundos(inicio));
        }
        const double leitura = Mediana(leituras);
        const double baixa = Mediana(baixas);
        // Seconds become microseconds per title: 2 s for 20,000 titles is 100 us. If the cost is
        // linear, this figure stays about the same from one size to the next.
        std::printf("%8d %12.3f %14.1f %12.3f %14.1f %10.3f\n", titulos, leitura,
                    leitura * 1e6 / titulos, baixa, baixa * 1e6 / titulos, Mediana(totais));
    }
    std::printf("goals: 20000 titles in total < 5 s; 100000 read and matched < 3 s\n");

    // The same lookups and updates through isql-fb, on a copy with the receivables open.
    {
        platform::db::Connection c(banco.Params());
        c.Open();
        // The last round settled all 100,000 receivables. They are reopened before the file is
        // copied, because the updates below change only rows in situation 'A'.
        c.ExecSQL(QStringLiteral("update TBCONTAR set REC_SITUACAO = 'A'"));
    }
    QTemporaryDir copia;
    const QString arquivoIsql = copia.filePath(QStringLiteral("isql.fdb"));
    if (!QFile::copy(banco.Params().database, arquivoIsql)) {
        std::fprintf(stderr, "could not copy the database for isql-fb\n");
        return 1;
    }
    // Lookups and updates go into separate scripts so that each kind gets its own time.
    QString consultas = QStringLiteral("set names ISO8859_1;\nset heading off;\n");
    QString atualizacoes = QStringLiteral("set names ISO8859_1;\n");
    for (int i = 1; i <= kTitulosIsql; ++i) {
        consultas += QStringLiteral(
                         "select R.REC_IDCLIENTE, R.REC_SITUACAO, C.CLI_RAZAOSOCIAL from TBCONTAR "
                         "R join TBCLIENTE C on C.CLI_IDCLIENTE = R.REC_IDCLIENTE where "
                         "R.REC_IDRECEBER = %1;\n")
                         .arg(i);
        // The markers are filled by number, not by place: the id goes to %1 in the condition and
        // the amount to both %2. The balance is 150, so 150.23 paid gives interest of 0.23 and a
        // discount of 0; maxvalue keeps the side that does not apply at zero.
        atualizacoes +=
            QStringLiteral(
                "update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = '2026-04-15', "
                "REC_DTRECEBIMENTO = '2026-04-15', REC_USUARIO_LIQUIDACAO = 'BENCH', "
                "REC_DESPESA_COBRANCA = 1.90, REC_IDBANCOPAGTO = 237, REC_TPJURO = 'V', "
                "REC_TPDESCONTO = 'V', REC_VLRJURO = maxvalue(%2 - (coalesce(REC_VALOR, 0) - "
                "coalesce(REC_VALOR_AMORTIZADO, 0) - coalesce(REC_VALOR_RESTANTE, 0)), 0), "
                "REC_VLRDESCONTO = maxvalue((coalesce(REC_VALOR, 0) - "
                "coalesce(REC_VALOR_AMORTIZADO, 0) - coalesce(REC_VALOR_RESTANTE, 0)) - %2, 0) "
                "where REC_IDRECEBER = %1 and REC_SITUACAO = 'A';\n")
                .arg(i)
                .arg(150 + (i % 100) / 100.0, 0, 'f', 2);
    }
    atualizacoes += QStringLiteral("commit;\n");
    // The lookups run first, while the receivables of the copy are still open; the updates then
    // change the same file.
    const double isqlConsultas = Isql(arquivoIsql, consultas);
    const double isqlAtualizacoes = Isql(arquivoIsql, atualizacoes);
    std::printf("isql-fb: %d lookups %.3f s, %d updates in one transaction %.3f s\n", kTitulosIsql,
                isqlConsultas, kTitulosIsql, isqlAtualizacoes);
    return 0;
}

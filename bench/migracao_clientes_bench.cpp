// Customer migration over 100,000 stored customers: a workbook of 10,000 rows (half of them
// documents already stored, half new) validated with its preview, then imported with the
// update option (one transaction, each customer loaded, checked, written with its phone and
// read back). Beside them, in the same run, their floors: the 10,000 document lookups alone
// through the expression index (read-only statements, as the validation runs them), and 10,000 bare
// customer inserts through one prepared statement in one transaction. Plain timings; an optional
// argument changes the row count.
#include "registrations/migration/core/importacao_migracao.h"
#include "registrations/migration/store/repositorio_migracao.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/validadores_cadastro.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using namespace registrations;
using platform::db::Connection;
using platform::db::Query;

// Stored customers take ids 1 to 100000. The other id and document ranges derive from this count:
// new workbook documents start at 100001, the generator at 300000 and the bare inserts at 500000,
// so a change here moves them together.
constexpr int kArmazenados = 100000;
const QString kDefinicao = QStringLiteral("MigracaoClientesBench");

// Turns a number into an 11-digit document: nine digits padded with zeros, then the check digits
// calculated from them. For n = 1 the base is 000000001 and the result 00000000191. Different
// numbers give different bases, so uniqueness rests on n alone, which must fit in nine digits.
QString Cpf(int n) {
    const QString base = QStringLiteral("%1").arg(n, 9, 10, QChar('0'));
    return base + platform::fxutil::CalcularDigitosCPF(base);
}

// Cuts the 11 digits at fixed positions, so 00000000191 becomes 000.000.001-91; the input must be
// bare digits.
QString Mascarado(const QString& cpf) {
    return cpf.left(3) + '.' + cpf.mid(3, 3) + '.' + cpf.mid(6, 3) + '-' + cpf.mid(9);
}

// Fills ids primeiro to primeiro + quantidade - 1, each with the document Cpf derives from its own
// id. Callers must therefore pass ranges that overlap no earlier one. It serves both as the setup
// and as the timed insert floor.
void Inserir(Connection& c, int primeiro, int quantidade) {
    c.StartTransaction();
    Query q(c);
    q.SetSQL(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
        "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
        "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (:ID, :NOME, :DOC, 'F', '9', 'MG', 'S', "
        "'L', 'N', 'N', 'S')");
    // Prepared once, so the loop only binds three values and executes.
    q.Prepare();
    for (int i = primeiro; i < primeiro + quantidade; ++i) {
        q.ParamByName("ID").SetValue(i);
        q.ParamByName("NOME").SetValue(QStringLiteral("CLIENTE %1").arg(i));
        q.ParamByName("DOC").SetValue(Cpf(i));
        q.ExecSQL();
    }
    c.Commit();
}

// Fractional seconds from the timer's nanoseconds: 1,500,000,000 ns gives 1.5.
double Segundos(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int linhas = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    bench::BancoNovo banco(QStringLiteral("migracao.fdb"), kDefinicao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        Connection c(params);
        Inserir(c, 1, kArmazenados);
        // The ids above were given explicitly, so the generator is moved past them. Ids drawn from
        // it start above the stored 100000 and have 200000 values to go before reaching the block
        // used by the bare inserts.
        c.ExecSQL(QStringLiteral("set generator GEN_TBCLIENTE_ID to %1").arg(3 * kArmazenados));
    }

    // Half the rows meet a stored customer (typed with the mask), half are new.
    TPlanilhaMigracao planilha;
    // Three leading lines come before the data: the instructions, the model version and the column
    // names. The cells of each row below are positional and must follow that column order.
    planilha.AdicionarLinha({"INSTRUCOES", InstrucoesModeloMigracao(TMigracaoTipo::mtClientes)});
    planilha.AdicionarLinha({"VERSAO_MODELO", "2"});
    planilha.AdicionarLinha(ColunasModeloMigracao(TMigracaoTipo::mtClientes).split(';'));
    for (int i = 0; i < linhas; ++i) {
        // Odd rows give 1 + 7i (row 1 gives 8, row 9999 gives 69994), which is a stored id; even
        // rows give 100001 + i, beyond the stored ones. The first kind is always even and the
        // second always odd, so no document repeats. Row 14285 (99996) is the last odd row that
        // still meets a stored customer.
        const int n = i % 2 ? 1 + i * 7 : kArmazenados + 1 + i;
        planilha.AdicionarLinha({QString::number(i),
                                 "F",
                                 QStringLiteral("CLIENTE MIGRADO %1").arg(i),
                                 "",
                                 Mascarado(Cpf(n)),
                                 "",
                                 "9",
                                 "",
                                 "31999990000",
                                 "",
                                 "RUA A",
                                 "10",
                                 "",
                                 "CENTRO",
                                 "Belo Horizonte",
                                 "MG",
                                 "150,00",
                                 "VAREJO",
                                 "S",
                                 ""});
    }

    TDependenciasMigracao d = ComporMigracaoCadastros(kDefinicao, false);
    QElapsedTimer t;
    t.start();
    // One timer covers this validation and the preview below, and both query through the same
    // d.Consulta.
    const TValidacaoPlanilhaMigracao v =
        ValidarPlanilhaMigracao(planilha, TMigracaoTipo::mtClientes, QStringLiteral("Clientes"),
                                platform::fxutil::DocumentoCPFCNPJValido, *d.Consulta);
    const TPrevisaoImportacao p =
        PreverImportacao(planilha, TMigracaoTipo::mtClientes, *d.Consulta, true);
    const double validacao = Segundos(t);

    t.restart();
    {
        Connection c(params);
        platform::db::TransactionOptions leitura = c.DefaultTransactionOptions();
        // Set as the connection's default before the query opens anything, so the lookups'
        // transactions start read-only.
        leitura.readOnly = true;
        c.SetDefaultTransactionOptions(leitura);
        Query q(c);
        // Firebird uses an expression index only when the query repeats the indexed expression, so
        // the nesting of the replaces must stay as written. Two rows at most are fetched, enough
        // to tell a single match from a duplicate.
        const QString sql(
            QStringLiteral("select first 2 CLI_IDCLIENTE from TBCLIENTE where "
                           "replace(replace(replace(replace(replace(replace(replace(trim("
                           "CLI_CNPJCPF), ' ', ''), '(', ''), ')', ''), ',', ''), '-', ''), "
                           "'.', ''), '/', '') = :D"));
        for (int i = 0; i < linhas; ++i) {
            // The same numbers as the workbook rows, but as bare digits, because the expression
            // compares the column with its punctuation stripped.
            q.Open(sql, {Cpf(i % 2 ? 1 + i * 7 : kArmazenados + 1 + i)});
            q.Close();
        }
    }
    const double consultas = Segundos(t);

    TContextoImportacaoProduto contexto;
    contexto.AtualizarCadastros = true;
    TResultadoImportacaoPlanilha r;
    t.restart();
    ImportarPlanilhaMigracao(planilha, TMigracaoTipo::mtClientes, d, r, contexto);
    const double importacao = Segundos(t);

    t.restart();
    {
        Connection c(params);
        // Starts at 500000, clear of the stored rows and of the workbook's documents at the
        // default count. The figure includes opening the connection, preparing and committing.
        Inserir(c, 5 * kArmazenados, linhas);
    }
    const double insercoes = Segundos(t);

    std::printf("rows %d over %d stored customers (errors %zu; preview %d new, %d updated)\n",
                linhas, kArmazenados, v.Erros.size(), p.Novos, p.Atualizados);
    std::printf("validation with preview      %8.3f s   (goal < 5 s)\n", validacao);
    std::printf("  floor: document lookups    %8.3f s\n", consultas);
    std::printf("import (%s: %d new, %d updated) %8.3f s = %.0f customers/s (goal > 200)\n",
                r.Estado == framework::TConfirmacaoCadastro::ccConfirmada ? "confirmed" : "FAILED",
                r.Novos, r.Atualizados, importacao, linhas / importacao);
    if (r.Estado != framework::TConfirmacaoCadastro::ccConfirmada)
        std::printf("  %s (row %d)\n", r.Mensagem.toStdString().c_str(), r.LinhaErro);
    std::printf("  floor: bare inserts        %8.3f s = %.0f rows/s\n", insercoes,
                linhas / insercoes);
    // An import that was not confirmed makes the process exit with 1, so a script can tell it from
    // a completed measurement.
    return r.Estado == framework::TConfirmacaoCadastro::ccConfirmada ? 0 : 1;
}

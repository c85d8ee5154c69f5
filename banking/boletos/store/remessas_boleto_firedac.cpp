/*
 * Keeps boleto remittances in a Firebird database: it loads read-only tables for display,
 * registers new remittances with their titles, and ties each one to its generated file. Reads go
 * through one long-lived connection, while each write operation opens its own transactional
 * connection. A remittance is first registered without a file name, then GerarEGravar locks its
 * row, has a callback write the file, stores the name, commits, and only then moves a temporary
 * file into place. RecuperarArquivos cleans up temporary files left when that sequence was
 * interrupted, judging each one by what the committed rows say.
 */
#include "banking/boletos/store/remessas_boleto_firedac.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace banking {

namespace {

// Must stay above the SQL constants: namespace-scope objects initialize in order of definition,
// and Linhas reads this one while building them.
const QString kCrLf = QStringLiteral("\r\n");

// Joins the pieces with line breaks. Only a comma starts a new line: adjacent literals without one
// are merged by the compiler into a single piece, so they need their own separating space.
QString Linhas(std::initializer_list<const char*> linhas) {
    QStringList l;
    for (const char* linha : linhas) {
        l << QString::fromLatin1(linha);
    }
    return l.join(kCrLf);
}

const QString kSqlClientes = Linhas({
    "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF, CLI_ENDERECO",
    "from TBCLIENTE",
    "order by CLI_RAZAOSOCIAL",
});

// BANCO drops the first three characters of the trimmed ID_BANCO, so 'ABCDE' gives 'DE'. For a
// remittance without titles QT_TITULOS is 0 but TOTAL is null, since sum over no rows yields null.
const QString kSqlRemessas = Linhas({
    "select R.*, substring(trim(R.ID_BANCO) from 4) as BANCO,",
    "(select count(*) from TBBOLETO_REMESSA_TITULOS T where T.ID_BOLETO_REMESSA = "
    "R.ID_BOLETO_REMESSA) as QT_TITULOS,",
    "(select sum(T.VALOR) from TBBOLETO_REMESSA_TITULOS T where T.ID_BOLETO_REMESSA = "
    "R.ID_BOLETO_REMESSA) as TOTAL",
    "from TBBOLETO_REMESSA R",
});

const QString kSqlTitulos = Linhas({
    "select T.*",
    "from TBBOLETO_REMESSA_TITULOS T",
    "where T.ID_BOLETO_REMESSA = :Remessa",
});

// The left join keeps open receivables that are in no remittance, with ENVIADO null; those already
// sent also appear, carrying their remittance number. The text ends inside the where clause so
// that BuscarDisponiveis can append further "and" conditions.
const QString kSqlDisponiveis = Linhas({
    "select R.*, T.ID_BOLETO_REMESSA as ENVIADO",
    "from VWCONTAR R",
    "left join TBBOLETO_REMESSA_TITULOS T on T.ID_TITULO = R.REC_IDRECEBER",
    "where R.REC_SITUACAO = 'A'",
});

// The configuration row doubles as a mutex for registration: holding it keeps two registrations
// from computing the same next number.
const QString kSqlTravarConfiguracao =
    QStringLiteral("select ID from TB_CONFIG_BOLETO where ID = 1 with lock");
// The remittances not generated yet, held for the recovery of leftover files.
const QString kSqlTravarNaoGeradas = QStringLiteral(
    "select ID_BOLETO_REMESSA from TBBOLETO_REMESSA where coalesce(trim(LOCAL_ARQUIVO), '') = '' "
    "with lock");
// Compares the path as exact text, so the caller must build it in the same form in which it was
// stored.
const QString kSqlRemessaDoArquivo = QStringLiteral(
    "select first 1 ID_BOLETO_REMESSA from TBBOLETO_REMESSA where LOCAL_ARQUIVO = :Arquivo");
// An empty table gives 0 + 1 = 1; with 41 as the highest number the next is 42. Unique only while
// the configuration row is locked.
const QString kSqlProximaRemessa = QStringLiteral(
    "select coalesce(max(ID_BOLETO_REMESSA), 0) + 1 as PROXIMO from TBBOLETO_REMESSA");

// Copies the bank settings into the remittance, so later configuration changes do not alter those
// already registered. Nulls in the optional columns become '' or 0. LOCAL_ARQUIVO is not set here;
// a blank value there is what marks a remittance as not generated.
const QString kSqlInserirRemessa = Linhas({
    "insert into TBBOLETO_REMESSA (ID_BOLETO_REMESSA, DATA, OPERADOR, OPERADOR_APELIDO,",
    "  ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, CONTA_DIGITO, CODIGO_CEDENTE, CONVENIO,",
    "  MODALIDADE, LOCAL_DE_PAGAMENTO, MENSAGEM, INSTRUCAO1, INSTRUCAO2,",
    "  PERCENTUAL_JUROS, PERCENTUAL_MULTA, CARTEIRA, ESPECIE)",
    "  select :Remessa, :Data, :Operador, :Apelido,",
    "  ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, CONTA_DIGITO, CODIGO_CEDENTE, CONVENIO,",
    "  coalesce(MODALIDADE, ''), coalesce(LOCAL_DE_PAGAMENTO, ''), coalesce(MENSAGEM, ''),",
    "  coalesce(INSTRUCAO1, ''), coalesce(INSTRUCAO2, ''), coalesce(PERCENTUAL_JUROS, 0),",
    "  coalesce(PERCENTUAL_MULTA, 0), coalesce(CARTEIRA, ''), coalesce(ESPECIE, '')",
    "  from TB_CONFIG_BOLETO where ID = 1",
});

const QString kSqlTituloEmRemessa = QStringLiteral(
    "select first 1 ID_BOLETO_REMESSA from TBBOLETO_REMESSA_TITULOS where ID_TITULO = :Titulo");
// The receivable must still be open; its row stays locked until the commit, so that it cannot
// be settled or cancelled while it enters the remittance.
const QString kSqlSituacaoTitulo =
    QStringLiteral("select REC_SITUACAO from TBCONTAR where REC_IDRECEBER = :Titulo with lock");

const QString kSqlInserirTitulo = Linhas({
    "insert into TBBOLETO_REMESSA_TITULOS (ID_BOLETO_REMESSA, ID_TITULO, DT_VENCIMENTO, VALOR,",
    "CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, "
    "CLI_ENDUF, CLI_ENDCEP)",
    "values (:Remessa, :Titulo, :Vencimento, :Valor, :Cliente, :Documento, :Endereco, :Numero, "
    ":Bairro, :Cidade, :UF, :CEP)",
});

const QString kSqlTravarRemessa = QStringLiteral(
    "select LOCAL_ARQUIVO from TBBOLETO_REMESSA where ID_BOLETO_REMESSA = :Remessa with lock");
const QString kSqlGravarArquivo = QStringLiteral(
    "update TBBOLETO_REMESSA set LOCAL_ARQUIVO = :Arquivo where ID_BOLETO_REMESSA = :Remessa");

// A date whose TDateTime value is zero or negative counts as not given, which lets callers pass a
// zero date to mean no filter.
bool DataInformada(const QDate& data) {
    return platform::base::DateToTDateTime(data) > 0;
}

}  // namespace

// Customers are loaded once, here; the other tables stay empty until their own load methods are
// called. A database failure during this load propagates out of the constructor.
TRemessasBoletoFireDAC::TRemessasBoletoFireDAC(const QString& Definicao)
    : FDefinicao(Definicao), FLeitura(framework::CriarConexaoFireDAC(Definicao)) {
    Carregar(FClientes, kSqlClientes);
}

TRemessasBoletoFireDAC::~TRemessasBoletoFireDAC() = default;

// Shared by all the table loads. Opens the read connection on first use, binds Valores by
// position, copies the result into memory and marks its fields read-only, so the rows are for
// display and not for editing. The cursor is left on the first row.
void TRemessasBoletoFireDAC::Carregar(platform::db::MemoryTable& Destino, const QString& Sql,
                                      const QVariantList& Valores) {
    if (!FLeitura->IsOpen()) {
        FLeitura->Open();
    }
    auto consulta = framework::CriarConsultaFireDAC(*FLeitura);
    consulta->SetSQL(Sql);
    consulta->SetParamValues(Valores);
    consulta->Open();
    Destino.CopyFrom(*consulta);
    for (int i = 0; i < Destino.FieldCount(); ++i) {
        Destino.FieldDefRef(i).readOnly = true;
    }
    Destino.First();
}

void TRemessasBoletoFireDAC::AtualizarRemessas() {
    Carregar(FRemessas, kSqlRemessas);
}

void TRemessasBoletoFireDAC::CarregarTitulos(qint64 Codigo) {
    Carregar(FTitulos, kSqlTitulos, {Codigo});
}

// The period applies only when both dates are given; a single one is ignored. A Cliente of zero or
// less means all customers.
void TRemessasBoletoFireDAC::BuscarDisponiveis(int Cliente, TDataFiltroRemessa TipoData,
                                               const QDate& Inicio, const QDate& Fim) {
    QString sql = kSqlDisponiveis;
    QVariantList valores;
    // Values are bound by position, so each one must be appended in the same order as its
    // placeholder. With both dates and customer 7 the list is Inicio, Fim, 7; without dates it is
    // just 7. The date column is spliced into the text because a column cannot be a parameter.
    if (DataInformada(Inicio) && DataInformada(Fim)) {
        sql += kCrLf + QStringLiteral("and ") + ExpressaoDataFiltroRemessa(TipoData) +
               QStringLiteral(" between :Inicio and :Fim");
        valores << Inicio << Fim;
    }
    if (Cliente > 0) {
        sql += kCrLf + QStringLiteral("and R.REC_IDCLIENTE = :Cliente");
        valores << Cliente;
    }
    Carregar(FDisponiveis, sql, valores);
}

// Called by Registrar and GerarEGravar outside their rollback blocks: an exception from the commit
// leaves it unknown whether the data was stored, so they report it as indeterminate instead of as
// a plain failure.
void TRemessasBoletoFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    Transacao.Commit();
}

// Writes the remittance and its titles in one transaction and returns the new number. One
// unacceptable title rejects the whole selection.
qint64 TRemessasBoletoFireDAC::Registrar(int Operador, const QString& Apelido,
                                         const QVector<TTituloNovaRemessa>& Selecionados) {
    if (Selecionados.isEmpty()) {
        throw framework::EArgumentException(kMsgSelecioneTituloRemessa);
    }
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    qint64 numero = 0;
    try {
        conexao->Open();
        transacao.Start();
        auto consulta = framework::CriarConsultaFireDAC(*conexao);
        // This lock must come before the number is read and lasts until the transaction ends. The
        // Eof check also matters for the insert below, which would add no row if the configuration
        // were missing.
        consulta->Open(kSqlTravarConfiguracao);
        if (consulta->Eof()) {
            throw framework::EInvalidOpException(kMsgConfigureBoletoRemessa);
        }
        consulta->Close();
        consulta->Open(kSqlProximaRemessa);
        numero = consulta->FieldByName(QStringLiteral("PROXIMO")).AsLargeInt();
        consulta->Close();
        consulta->SetSQL(kSqlInserirRemessa);
        consulta->SetParamValues({numero, QDateTime::currentDateTime(), Operador, Apelido});
        consulta->ExecSQL();

        platform::db::Query emRemessa(*conexao);
        emRemessa.SetSQL(kSqlTituloEmRemessa);
        platform::db::Query situacao(*conexao);
        situacao.SetSQL(kSqlSituacaoTitulo);
        platform::db::Query titulo(*conexao);
        titulo.SetSQL(kSqlInserirTitulo);
        // A title repeated in the selection is refused too: for 15, 15 the second pass finds the
        // row inserted by the first, since both run in the same transaction.
        for (const TTituloNovaRemessa& t : Selecionados) {
            emRemessa.ParamByName(QStringLiteral("Titulo")).SetAsInteger(t.Codigo);
            emRemessa.Open();
            const bool enviado = !emRemessa.Eof();
            emRemessa.Close();
            if (enviado) {
                throw framework::EInvalidOpException(kMsgTituloEmRemessa.arg(t.Codigo));
            }
            situacao.ParamByName(QStringLiteral("Titulo")).SetAsInteger(t.Codigo);
            situacao.Open();
            // A receivable that no longer exists is treated like one that is not open. The trim
            // discards padding around the status.
            const bool aberto =
                !situacao.Eof() && situacao.Fields(0).AsString().trimmed() == QLatin1String("A");
            situacao.Close();
            if (!aberto) {
                throw framework::EInvalidOpException(kMsgTituloNaoEmAberto.arg(t.Codigo));
            }
            titulo.SetParamValues({numero, t.Codigo, t.Vencimento, QVariant::fromValue(t.Valor),
                                   t.Cliente, t.Documento, t.Endereco, t.Numero, t.Bairro, t.Cidade,
                                   t.UnidadeFederativa, t.CEP});
            titulo.ExecSQL();
        }
    } catch (const platform::db::LockConflictError& e) {
        transacao.Rollback();
        throw platform::db::LockConflictError(kMsgRemessaEmUso, e.GdsCode(), e.SqlCode());
    } catch (...) {
        transacao.Rollback();
        throw;
    }
    // The message carries the number so that the user can check whether that remittance exists
    // before registering it again.
    try {
        Confirmar(transacao);
    } catch (const std::exception& e) {
        throw ERemessaIndeterminada(
            kMsgRemessaIndeterminada.arg(numero).arg(platform::db::ErrorText(e)));
    }
    return numero;
}

// For callbacks that write straight to the final path: the empty temporary name makes GerarEGravar
// skip the move and, on failure, delete the final file.
QString TRemessasBoletoFireDAC::GerarArquivo(qint64 Codigo, const std::function<QString()>& Gerar) {
    return GerarEGravar(Codigo, [&Gerar] { return TArquivoRemessaTemporario{Gerar(), QString()}; });
}

QString TRemessasBoletoFireDAC::GerarArquivo(
    qint64 Codigo, const std::function<TArquivoRemessaTemporario()>& Gerar) {
    return GerarEGravar(Codigo, Gerar);
}

// Generates the file of one remittance at most once and returns its final path. The row lock is
// held while Gerar runs, so a second generation of the same remittance cannot run alongside it.
QString TRemessasBoletoFireDAC::GerarEGravar(
    qint64 Codigo, const std::function<TArquivoRemessaTemporario()>& Gerar) {
    TArquivoRemessaTemporario gerado;
    // An alias into gerado: it is empty until Gerar returns and then shows the new path, which the
    // undo step and the error messages rely on.
    QString& resultado = gerado.Arquivo;
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    // Undoes a failed generation: the rollback, then the written file (the temporary one when
    // it is not in place yet). Returns the text of the first of them that failed (empty when
    // both went well).
    const auto desfazer = [&]() -> QString {
        QString falha = transacao.Rollback();
        const QString escrito = gerado.Temporario.isEmpty() ? resultado : gerado.Temporario;
        if (!escrito.isEmpty() && QFileInfo::exists(escrito)) {
            QFile arquivo(escrito);
            if (!arquivo.remove() && falha.isEmpty()) {
                falha = arquivo.errorString();
            }
        }
        return falha;
    };
    try {
        conexao->Open();
        transacao.Start();
        auto consulta = framework::CriarConsultaFireDAC(*conexao);
        consulta->SetSQL(kSqlTravarRemessa);
        consulta->ParamByName(QStringLiteral("Remessa")).SetAsInteger(Codigo);
        try {
            consulta->Open();
        } catch (const platform::db::LockConflictError& e) {
            // Held by a generation running elsewhere: nothing is written here.
            throw platform::db::LockConflictError(kMsgArquivoRemessaEmUso.arg(Codigo), e.GdsCode(),
                                                  e.SqlCode());
        }
        if (consulta->Eof()) {
            throw framework::EInvalidOpException(kMsgRemessaNaoEncontrada.arg(Codigo));
        }
        const QString gravado = consulta->Fields(0).AsString();
        // At this point resultado is still empty, so refusing here only rolls back and leaves the
        // existing file untouched.
        if (!gravado.trimmed().isEmpty()) {
            throw framework::EInvalidOpException(kMsgArquivoRemessaJaGerado.arg(gravado));
        }
        consulta->Close();
        // If Gerar throws, gerado keeps its empty names and desfazer has no file to delete.
        gerado = Gerar();
        if (resultado.trimmed().isEmpty()) {
            throw framework::EInvalidOpException(kMsgGeracaoSemArquivo);
        }
        consulta->SetSQL(kSqlGravarArquivo);
        consulta->SetParamValues({resultado, Codigo});
        consulta->ExecSQL();
        if (consulta->RowsAffected() != 1) {
            throw framework::EInvalidOpException(kMsgArquivoNaoRegistrado.arg(Codigo));
        }
    } catch (...) {
        // When the undo succeeds the original exception continues unchanged. When it fails, a file
        // or the transaction may be left behind, so the error becomes indeterminate and includes
        // the reason.
        const QString falha = desfazer();
        if (!falha.isEmpty()) {
            throw ERemessaIndeterminada(
                kMsgArquivoRemessaIndeterminado.arg(Codigo).arg(resultado, falha));
        }
        throw;
    }
    try {
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // The row may already hold the name: the file stays (under its temporary name, which
        // the next recovery moves or removes by what the row then holds).
        throw ERemessaIndeterminada(
            kMsgArquivoRemessaIndeterminado.arg(Codigo).arg(resultado, platform::db::ErrorText(e)));
    }
    // The move comes after the commit so that a final name appears on disk only once the row
    // records it. If it fails, or the program stops first, the temporary file remains for
    // RecuperarArquivos.
    if (!gerado.Temporario.isEmpty()) {
        try {
            MoverArquivoRemessa(gerado);
        } catch (const platform::base::EErro& e) {
            throw ERemessaIndeterminada(
                kMsgArquivoRemessaIndeterminado.arg(Codigo).arg(resultado, e.Mensagem()));
        }
    }
    return resultado;
}

// Resolves the leftover temporary files in Pasta and returns how many final files were rewritten
// through Regravar; temporary files merely deleted are not counted.
int TRemessasBoletoFireDAC::RecuperarArquivos(
    const QString& Pasta, const std::function<void(qint64, const QString&)>& Regravar) {
    const QDir pasta(Pasta.trimmed());
    // The blank test is needed because QDir treats an empty path as the current directory, which
    // would then be scanned.
    if (Pasta.trimmed().isEmpty() || !pasta.exists()) {
        return 0;
    }
    QStringList temporarios;
    for (const QFileInfo& f : pasta.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!f.isSymLink() && NomeTemporarioRemessa(f.fileName())) {
            temporarios << f.fileName();
        }
    }
    // With nothing left over, the database is not opened at all.
    if (temporarios.isEmpty()) {
        return 0;
    }
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    conexao->Open();
    transacao.Start();
    auto consulta = framework::CriarConsultaFireDAC(*conexao);
    // A generation running elsewhere holds its remittance row, not yet named: while any such
    // row is held, a file no remittance names may still be that generation's, and stays.
    bool emCurso = false;
    try {
        consulta->Open(kSqlTravarNaoGeradas);
        // Firebird locks rows as they are fetched, so the cursor has to be read to the end to lock
        // them all. The locks last until the final rollback, keeping those remittances from being
        // generated during the cleanup.
        while (!consulta->Eof()) {
            consulta->Next();
        }
        consulta->Close();
    } catch (const platform::db::LockConflictError&) {
        emCurso = true;
    }
    int recuperados = 0;
    platform::db::Query dono(*conexao);
    dono.SetSQL(kSqlRemessaDoArquivo);
    for (const QString& nome : temporarios) {
        QString final;
        NomeTemporarioRemessa(nome, &final);
        // The final name is derived from the temporary one and made an absolute, normalized path,
        // because the lookup matches LOCAL_ARQUIVO as exact text.
        const QString arquivo = QDir::cleanPath(pasta.absoluteFilePath(final));
        const QString temporario = QDir::cleanPath(pasta.absoluteFilePath(nome));
        dono.ParamByName(QStringLiteral("Arquivo")).SetAsString(arquivo);
        dono.Open();
        // Zero can stand for "no owner" because Registrar numbers from 1 in an empty table.
        const qint64 codigo = dono.Eof() ? 0 : dono.Fields(0).AsLargeInt();
        dono.Close();
        if (codigo > 0) {
            // Named by a committed remittance: its file is written again where it is missing.
            if (!QFileInfo::exists(arquivo)) {
                Regravar(codigo, arquivo);
                ++recuperados;
            }
        } else if (emCurso) {
            continue;
        }
        // Reached when the owner's final file is in place or was just rewritten, or when no
        // remittance names the file and no generation is running. If Regravar throws, the
        // temporary file is kept for another attempt.
        QFile::remove(temporario);
    }
    // The transaction only read and locked rows, so rolling back loses nothing and releases the
    // locks.
    transacao.Rollback();
    return recuperados;
}

}  // namespace banking

/*
 * Runs the dashboard's SQL on a private connection and turns the rows into single values, charts
 * and paged details. Abrir and Executar share one path: check for a stop request, close the
 * previous result, set the text, bind the parameters from FFiltro, then run, so a filter change
 * takes effect at the next statement. One query object serves all the methods, so a result must be
 * read out before another statement starts. The snapshot transaction begun in the constructor
 * lasts until the destructor, which keeps the count, sum and rows of a detail consistent with each
 * other.
 */
#include "analytics/dashboard/store/leitura_central.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QThread>

namespace analytics {

namespace {

// Splits a detail's SQL: the common tables before it are repeated in the count and in the row
// select, and the select after it is wrapped as the derived table D. Being an SQL comment, it
// would not disturb the statement if run whole.
const QString kMarcador = QStringLiteral("/* RESULTADO */");

// A column as a fixed-point value: a floating or finer column is rounded half to even.
Currency ComoMoeda(const platform::db::Field& f) {
    // A null reads as zero, so an empty sum needs no test by the caller. Detalhe, which must tell
    // null from zero, checks for it before coming here.
    if (f.IsNull())
        return {};
    switch (f.Type()) {
        case platform::db::FieldType::Float:
        case platform::db::FieldType::Double:
            return Currency::FromDoubleBankers(f.AsFloat());
        case platform::db::FieldType::Numeric:
            // A numeric(18, 6) column takes the rounding path through double; a numeric(18, 4) one
            // is read directly, without passing through floating point.
            if (f.Scale() > 4)
                return Currency::FromDoubleBankers(f.AsFloat());
            return f.AsCurrency();
        default:
            return f.AsCurrency();
    }
}

bool ColunaData(const platform::db::Field& f) {
    return f.Type() == platform::db::FieldType::Date ||
           f.Type() == platform::db::FieldType::Timestamp;
}

}  // namespace

// The watchdog is created last because its callbacks use FThread and FConexao, which must be set
// by then.
TLeituraCentral::TLeituraCentral(const QString& Definicao, const TFiltroCentral& Filtro)
    : FFiltro(Filtro) {
    FConexao = framework::CriarConexaoFireDAC(Definicao);
    // A silent reconnection would lose the snapshot and whatever Executar had put in the working
    // tables, so a dropped connection has to fail the read instead.
    FConexao->SetAutoReconnect(false);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::Snapshot;
    opcoes.readOnly = true;
    FConexao->SetDefaultTransactionOptions(opcoes);
    FConexao->StartTransaction(opcoes);
    FConsulta = framework::CriarConsultaFireDAC(*FConexao);
    FConsulta->SetTimeoutMs(kTempoLimiteCentralMs);
    QThread* atual = QThread::currentThread();
    const QCoreApplication* app = QCoreApplication::instance();
    // On the main thread FThread stays null, so Interrompido is false and no watchdog exists.
    // Without an application object the current thread counts as a worker.
    if (!app || atual != app->thread()) {
        FThread = atual;
        // Once the worker is asked to stop, the statement running on the connection is
        // cancelled.
        FVigia = std::make_unique<TVigiaCancelamento>([this] { return Interrompido(); },
                                                      [this] { FConexao->CancelOperation(); });
    }
}

TLeituraCentral::~TLeituraCentral() {
    // The watchdog goes first, since its callback cancels on FConexao; the query follows, before
    // the rollback of the transaction it reads in.
    FVigia.reset();
    try {
        FConsulta.reset();
        if (FConexao && FConexao->InTransaction())
            FConexao->Rollback();
    } catch (...) {
        // Nothing was written; closing the connection rolls back what is left.
    }
}

bool TLeituraCentral::Interrompido() const {
    return FThread && FThread->isInterruptionRequested();
}

void TLeituraCentral::VerificarInterrupcao() const {
    if (Interrompido())
        throw framework::EAbort();
}

// A cancelled statement surfaces as an ordinary database error, so an exception is judged by the
// stop request and not by its type: with a request pending it becomes EAbort, otherwise it goes on
// unchanged.
template <class F>
void TLeituraCentral::Executando(F&& Passo) {
    try {
        Passo();
    } catch (const framework::EAbort&) {
        throw;
    } catch (...) {
        if (Interrompido())
            throw framework::EAbort();
        throw;
    }
    // Catches a request that arrived while the step was finishing normally, so its result is not
    // used.
    VerificarInterrupcao();
}

// Walks the names found in the statement, not the filter's fields, so SetSQL must come first and a
// statement names just the parameters it needs. FimExclusivo is the day after the period: for 1 to
// 31 March it binds 1 April, to be compared with "less than".
void TLeituraCentral::Vincular() {
    platform::db::Query& q = *FConsulta;
    const TPeriodoCentral& p = FFiltro.Periodo;
    for (const QString& nome : q.ParamNames()) {
        platform::db::Param& par = q.ParamByName(nome);
        const QString n = nome.toUpper();
        if (n == QLatin1String("INICIO"))
            par.SetAsDate(p.Inicio);
        else if (n == QLatin1String("FIMEXCLUSIVO"))
            par.SetAsDate(FimExclusivoCentral(p).date());
        else if (n == QLatin1String("VENDEDOR"))
            par.SetAsInteger(FFiltro.Vendedor);
        else if (n == QLatin1String("DEPARTAMENTO"))
            par.SetAsInteger(FFiltro.Departamento);
        else if (n == QLatin1String("MARCA"))
            par.SetAsInteger(FFiltro.Marca);
        else if (n == QLatin1String("GRUPOCLIENTE"))
            par.SetAsInteger(FFiltro.GrupoCliente);
        else if (n == QLatin1String("PRODUTO"))
            par.SetAsInteger(FFiltro.Produto);
        else if (n == QLatin1String("CLIENTE"))
            par.SetAsInteger(FFiltro.Cliente);
        else if (n == QLatin1String("ORIGEM"))
            par.SetAsString(FFiltro.Origem);
        else if (n == QLatin1String("DIA")) {
            // 30/12/1899 is day zero of the date numbering and stands for no day chosen. It, an
            // earlier date and an invalid one all bind null.
            if (FFiltro.Dia.isValid() && FFiltro.Dia > QDate(1899, 12, 30))
                par.SetAsDate(FFiltro.Dia);
            else
                par.Clear();
        } else if (n == QLatin1String("REFERENCIA"))
            par.SetAsDate(QDate::currentDate());
        else if (n == QLatin1String("DESLOCAMENTO"))
            par.SetAsInteger(FFiltro.Deslocamento);
        else if (n == QLatin1String("DIAS"))
            par.SetAsInteger(DiasPeriodoCentral(p));
        else if (n == QLatin1String("INATIVIDADE"))
            par.SetAsInteger(DiasInatividadeCentral(FFiltro.DiasInatividade));
        else if (n == QLatin1String("DOCUMENTO"))
            par.SetAsInteger(FFiltro.Documento);
        else if (n == QLatin1String("SERIE"))
            par.SetAsInteger(FFiltro.Serie);
        else
            throw EArgumentoCentral(
                QString::fromUtf8("Parâmetro não definido na consulta da Central: %1.").arg(nome));
    }
}

// Leaves the query on its first row, or at Eof when there is none; the caller reads and closes it.
void TLeituraCentral::Abrir(const QString& SQL) {
    VerificarInterrupcao();
    FConsulta->Close();
    FConsulta->SetSQL(SQL);
    Vincular();
    Executando([this] { FConsulta->Open(); });
}

// What the statement writes is visible to later reads because they run in the same transaction.
void TLeituraCentral::Executar(const QString& SQL) {
    VerificarInterrupcao();
    FConsulta->Close();
    FConsulta->SetSQL(SQL);
    Vincular();
    Executando([this] { FConsulta->ExecSQL(); });
}

// No row and a null first column both give zero, so a caller cannot tell them apart.
Currency TLeituraCentral::Medida(const QString& SQL) {
    Abrir(SQL);
    const Currency valor = FConsulta->Eof() ? Currency() : ComoMoeda(FConsulta->Fields(0));
    FConsulta->Close();
    return valor;
}

TGraficoCentral TLeituraCentral::Grafico(const QString& SQL, const QString& Titulo, bool Horizontal,
                                         bool Comparar) {
    TGraficoCentral g;
    g.Titulo = Titulo;
    g.Horizontal = Horizontal;
    g.Comparar = Comparar;
    Abrir(SQL);
    platform::db::Query& q = *FConsulta;
    while (!q.Eof()) {
        TPontoCentral ponto;
        const platform::db::Field& chave = q.Fields(1);
        if (ColunaData(chave)) {
            // A date key: the label is the first column's date.
            ponto.Chave = chave.AsDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
            const platform::db::Field& rotulo = q.Fields(0);
            ponto.Rotulo = ColunaData(rotulo)
                               ? rotulo.AsDateTime().date().toString(QStringLiteral("dd/MM"))
                               : rotulo.AsString();
        } else {
            ponto.Rotulo = q.Fields(0).AsString();
            ponto.Chave = chave.AsString();
        }
        ponto.Valor = ComoMoeda(q.Fields(2));
        // The fourth column is touched only when comparing, so a three-column statement is enough
        // otherwise and Anterior keeps its default.
        if (Comparar)
            ponto.Anterior = ComoMoeda(q.Fields(3));
        g.Pontos.append(ponto);
        // Each fetch is also a step under Executando, so a stop request ends a long read between
        // rows. The query is then left open until the next Close.
        Executando([&q] { q.Next(); });
    }
    q.Close();
    return g;
}

TDetalheCentral TLeituraCentral::Detalhe(const QString& SQL, const QString& Titulo,
                                         const QString& ColunaTotal,
                                         const QVector<TFormatoMedidaCentral>& Formatos) {
    const qsizetype marca = SQL.indexOf(kMarcador);
    if (marca < 0)
        throw EArgumentoCentral(QStringLiteral("Marcador do resultado ausente no detalhamento."));
    // The name is placed between double quotes in the SQL, since an identifier cannot be a
    // parameter, and a quote inside would end it early. Quoting also makes it case-sensitive: it
    // must match the column's alias exactly.
    if (ColunaTotal.contains(QLatin1Char('"')))
        throw EArgumentoCentral(QStringLiteral("Coluna de total inválida no detalhamento."));
    const QString prefixo = SQL.left(marca);
    const QString resultado = SQL.mid(marca + kMarcador.size());
    TDetalheCentral d;
    d.Titulo = Titulo;
    d.TemTotal = !ColunaTotal.isEmpty();

    QString contagem = prefixo + QStringLiteral(" select count(*)");
    // The sum over zero rows is null; coalesce makes it 0.
    if (d.TemTotal)
        contagem += QStringLiteral(", coalesce(sum(D.\"%1\"), 0)").arg(ColunaTotal);
    contagem += QStringLiteral(" from (") + resultado + QStringLiteral(") D");
    Abrir(contagem);
    // An aggregate without grouping returns exactly one row, even for an empty result, so no Eof
    // test is needed.
    d.TotalLinhas = FConsulta->Fields(0).AsInteger();
    if (d.TemTotal)
        d.TotalValor = ComoMoeda(FConsulta->Fields(1));
    FConsulta->Close();

    // Decided from the count, before any row is fetched: 1048500 rows pass and 1048501 are
    // refused. Paged reads have no such limit.
    if (FFiltro.DetalheCompleto && d.TotalLinhas > kLimiteLinhasDetalheCentral)
        throw EOperacaoCentral(QStringLiteral(
            "O resultado ultrapassa o limite de linhas do Excel. Reduza o período ou aplique "
            "filtros."));
    // With Deslocamento 400 the page holds rows 401 to 600. The full form has no such parameter,
    // so the offset is ignored there.
    Abrir(FFiltro.DetalheCompleto
              ? prefixo + QStringLiteral(" select D.* from (") + resultado + QStringLiteral(") D")
              : prefixo + QStringLiteral(" select first 200 skip :Deslocamento D.* from (") +
                    resultado + QStringLiteral(") D"));
    platform::db::Query& q = *FConsulta;
    // Formats match columns by position, and the loops below index Formatos by column number, so
    // the sizes must agree first.
    if (q.FieldCount() != Formatos.size()) {
        q.Close();
        throw EOperacaoCentral(QString::fromUtf8(
            "As colunas do detalhamento da Central não correspondem aos formatos."));
    }
    for (int i = 0; i < q.FieldCount(); ++i)
        d.Colunas.append({q.Fields(i).Name(), Formatos[i]});
    if (FFiltro.DetalheCompleto)
        d.Linhas.reserve(d.TotalLinhas);
    while (!q.Eof()) {
        TLinhaCentral linha;
        // The first column serves twice, as the row's key and as its first cell.
        linha.Chave = q.Fields(0).AsString();
        linha.Celulas.resize(q.FieldCount());
        for (int i = 0; i < q.FieldCount(); ++i) {
            const platform::db::Field& f = q.Fields(i);
            TCelulaCentral& c = linha.Celulas[i];
            c.Nulo = f.IsNull();
            if (c.Nulo)
                continue;
            // Text fills Texto alone; the other formats fill Numero. A date becomes a day number
            // with the time as its fraction, so noon on 7 March 2025 is 45723.5.
            switch (Formatos[i]) {
                case TFormatoMedidaCentral::fmTexto:
                    c.Texto = f.AsString();
                    break;
                case TFormatoMedidaCentral::fmData:
                    c.Numero = DiaNumeroCentral(f.AsDateTime());
                    break;
                default:
                    c.Numero = ComoMoeda(f);
                    break;
            }
        }
        d.Linhas.append(std::move(linha));
        Executando([&q] { q.Next(); });
    }
    q.Close();
    return d;
}

}  // namespace analytics

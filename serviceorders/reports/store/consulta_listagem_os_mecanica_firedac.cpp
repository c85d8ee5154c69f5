/*
 * Builds the listing of mechanical service orders, either plain or with the item lines of chosen
 * types. Consultar makes one set of conditions and values and uses it in two statements: the
 * orders on the caller's connection and, in the detailed form, the lines on a second thread. The
 * lines gather in a hash by order number, which is read only after the thread has been joined, and
 * are then attached to their orders. ExecutarConsulta wraps this with the date checks and the
 * refusal of an empty result.
 */
#include "serviceorders/reports/store/consulta_listagem_os_mecanica_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "serviceorders/reports/store/consulta_deslocamentos_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QHash>
#include <exception>
#include <functional>
#include <thread>
#include <utility>

namespace serviceorders {

namespace msg = mensagens_listagem_os_mecanica;
using platform::base::Currency;
using platform::db::Query;

namespace {

// A QSet has no dependable iteration order; walking this array gives the ticked types a fixed one.
const TTipoItemOSMecanica kTipos[] = {
    TTipoItemOSMecanica::imMercadoria, TTipoItemOSMecanica::imMercadoriaTerceiro,
    TTipoItemOSMecanica::imServico, TTipoItemOSMecanica::imServicoTerceiro};

// The result is put into the SQL text itself, so it has to remain one of these fixed column names.
// Closing is also the answer for a value outside the enum.
QString ColunaPeriodo(TPeriodoOSMecanica p) {
    switch (p) {
        case TPeriodoOSMecanica::pmEntrada:
            return QStringLiteral("O.DT_ENTRADA");
        case TPeriodoOSMecanica::pmEntrega:
            return QStringLiteral("O.DT_ENTREGA");
        case TPeriodoOSMecanica::pmFechamento:
            break;
    }
    return QStringLiteral("O.DT_FECHAMENTO");
}

// An empty result means no condition on the situation.
QString LetraSituacao(TSituacaoOSMecanica s) {
    switch (s) {
        case TSituacaoOSMecanica::smAberta:
            return QStringLiteral("A");
        case TSituacaoOSMecanica::smFechada:
            return QStringLiteral("F");
        case TSituacaoOSMecanica::smEntregue:
            return QStringLiteral("E");
        case TSituacaoOSMecanica::smCancelada:
            return QStringLiteral("C");
        case TSituacaoOSMecanica::smTodas:
            break;
    }
    return {};
}

// A null date becomes 0, the value with which the date fields of an order start.
platform::base::TDateTime Data(const platform::db::Field& f) {
    return f.IsNull() ? 0 : platform::base::DateTimeToTDateTime(f.AsDateTime());
}

QString Texto(const platform::db::Field& f) {
    return f.IsNull() ? QString() : f.AsString();
}

Currency Dinheiro(const platform::db::Field& f) {
    return f.IsNull() ? Currency() : f.AsCurrency();
}

// A query run on a connection and a thread of its own (the same database and transaction
// options as the given one) while the caller goes on; its failure comes out of Aguardar, and
// leaving the scope without waiting waits all the same.
class LeituraParalela {
public:
    LeituraParalela() = default;
    // The running thread holds a pointer to this object, so it must stay where it is; deleting the
    // copies also rules out moves.
    LeituraParalela(const LeituraParalela&) = delete;
    LeituraParalela& operator=(const LeituraParalela&) = delete;
    // Destroying a std::thread that is still joinable ends the program. This join covers the case
    // where the caller's own query throws before Aguardar; a failure stored by the thread is then
    // dropped.
    ~LeituraParalela() {
        if (FTarefa.joinable())
            FTarefa.join();
    }
    // The parameters and options are copied in the caller's thread before the new one starts, so
    // the worker does not touch Modelo while the caller is using it. Call it once per object:
    // assigning over a thread that is still joinable would end the program.
    void Iniciar(platform::db::Connection& Modelo, std::function<void(Query&)> Ler) {
        FTarefa = std::thread([this, parametros = Modelo.Params(),
                               opcoes = Modelo.DefaultTransactionOptions(), ler = std::move(Ler)] {
            // An exception leaving a thread function ends the program, so any failure is stored
            // for Aguardar to throw again in the caller.
            try {
                platform::db::Connection conexao(parametros);
                conexao.SetDefaultTransactionOptions(opcoes);
                Query q(conexao);
                ler(q);
            } catch (...) {
                FFalha = std::current_exception();
            }
        });
    }
    // The join comes first because it is what makes FFalha, and whatever Ler wrote, visible to the
    // caller without a lock. Taking the failure out with exchange means a second call does not
    // throw it again. If Iniciar was not called, this does nothing.
    void Aguardar() {
        if (FTarefa.joinable())
            FTarefa.join();
        if (FFalha)
            std::rethrow_exception(std::exchange(FFalha, nullptr));
    }

private:
    std::thread FTarefa;
    std::exception_ptr FFalha;
};

// Reads by position: the SQL has to select the code first and the name second.
QVector<TPessoaListagemOSMecanica> Pessoas(Query& q, const QString& sql) {
    QVector<TPessoaListagemOSMecanica> r;
    q.Open(sql);
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    q.Close();
    return r;
}

}  // namespace

// The codes do not follow the enum's order: goods are 800 and 900, services 801 and 901, the 9xx
// ones being those of third parties.
QString CodigoTipoItemOSMecanica(TTipoItemOSMecanica Tipo) {
    switch (Tipo) {
        case TTipoItemOSMecanica::imMercadoria:
            return QStringLiteral("800");
        case TTipoItemOSMecanica::imMercadoriaTerceiro:
            return QStringLiteral("900");
        case TTipoItemOSMecanica::imServico:
            return QStringLiteral("801");
        case TTipoItemOSMecanica::imServicoTerceiro:
            break;
    }
    return QStringLiteral("901");
}

QString NomeTipoItemOSMecanica(const QString& Codigo) {
    if (Codigo == QLatin1String("800"))
        return QStringLiteral("MERCADORIAS");
    if (Codigo == QLatin1String("801"))
        return QString::fromUtf8("SERVIÇOS");
    if (Codigo == QLatin1String("900"))
        return QStringLiteral("MERCADORIAS DE TERCEIROS");
    if (Codigo == QLatin1String("901"))
        return QString::fromUtf8("SERVIÇOS DE TERCEIROS");
    return {};
}

TConsultaListagemOSMecanicaFireDAC::TConsultaListagemOSMecanicaFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

QVector<TPessoaListagemOSMecanica> TConsultaListagemOSMecanicaFireDAC::ListarMecanicos() {
    return framework::NaConexaoFireDAC(FDefinicao, [](Query& q) {
        return Pessoas(q, QStringLiteral("select ID_MECANICO, DESCRICAO from TB_MECANICO order "
                                         "by DESCRICAO, ID_MECANICO"));
    });
}

QVector<TPessoaListagemOSMecanica> TConsultaListagemOSMecanicaFireDAC::ListarClientes() {
    // The service-order reports' one customer list.
    QVector<TPessoaListagemOSMecanica> r;
    // Only the code and name are carried over; the technician flag has no place in this list.
    for (const TPessoaDeslocamento& p : TConsultaDeslocamentosFireDAC(FDefinicao).ListarClientes())
        r.append({p.Codigo, p.Nome});
    return r;
}

// Runs inside one connection: header, conditions, start of the line reading, orders, wait, then
// the joining of both results in memory.
TDadosListagemOSMecanica TConsultaListagemOSMecanicaFireDAC::Consultar(
    const TFiltroListagemOSMecanica& f) {
    return framework::NaConexaoFireDAC(FDefinicao, [&](Query& q) {
        TDadosListagemOSMecanica d;
        const framework::TCabecalhoEmpresaRelatorio empresa =
            framework::LerCabecalhoEmpresa(q.ConnectionRef());
        d.EmpresaNome = empresa.RazaoSocial;
        d.EmpresaEndereco = empresa.Endereco;
        d.EmpresaNumero = empresa.Numero;
        d.EmpresaComplemento = empresa.Complemento;
        // No ticked type means the plain listing, in which no second thread is started and the
        // orders carry no lines.
        const bool detalhado = !f.TiposItem.isEmpty();
        // The conditions shared by the orders and, in the detailed listing, their lines.
        const QString coluna = ColunaPeriodo(f.Periodo);
        // The end is exclusive at midnight of the following day: 01/04 to 30/04 becomes >= 01/04
        // 00:00 and < 01/05 00:00, so 30/04 23:59 is included. An order whose chosen date is null
        // is left out. Both %1 marks receive the same column.
        QString condicoes = QStringLiteral(" where %1 >= ? and %1 < ?").arg(coluna);
        // The values are bound by position, so each condition added below must append its value in
        // the same step.
        QVariantList v{QDateTime(platform::base::TDateTimeToDate(f.Inicio), QTime(0, 0)),
                       QDateTime(platform::base::TDateTimeToDate(f.Fim).addDays(1), QTime(0, 0))};
        const QString letra = LetraSituacao(f.Situacao);
        if (!letra.isEmpty()) {
            condicoes += QStringLiteral(" and O.FL_SITUACAO = ?");
            v << letra;
        }
        // Zero stands for every customer, and likewise for every mechanic below.
        if (f.Cliente > 0) {
            condicoes += QStringLiteral(" and O.ID_CLIENTE = ?");
            v << f.Cliente;
        }
        if (f.Mecanico > 0) {
            condicoes += QStringLiteral(" and O.ID_MECANICO = ?");
            v << f.Mecanico;
        }
        // The lines of the ticked types, read apart from the orders: joined to the order view
        // they would make it total every order once per line. The orders of the period lead
        // (a left join keeps them first; the type condition still drops an order without
        // lines), so each section is read by its order's key instead of whole. They are read on
        // a connection and a thread of their own while the orders are read here; each
        // statement sees its own moment, as when they were read one after the other.
        QHash<int, QVector<TItemListagemOSMecanica>> itens;
        // Declared after itens on purpose of lifetime: locals are destroyed in reverse, so if the
        // orders query throws, the thread is joined before the hash it writes to goes away.
        // Swapping the two declarations would break that.
        LeituraParalela leitura;
        if (detalhado) {
            QStringList tipos;
            // A copy, because the type codes belong only to the lines statement; added to v they
            // would outnumber the placeholders of the orders query.
            QVariantList vi = v;
            // One placeholder and one code for each ticked type: goods and services give "?, ?"
            // with "800" and "801".
            for (TTipoItemOSMecanica tipo : kTipos)
                if (f.TiposItem.contains(tipo)) {
                    tipos << QStringLiteral("?");
                    vi << CodigoTipoItemOSMecanica(tipo);
                }
            // The table has the alias O here, as the view has in the orders query, so the same
            // conditions fit both. The type condition comes last, matching the codes at the end of
            // vi.
            const QString sql = QStringLiteral(
                                    "select I.ID_ORDEMSERVICO, I.TIPO, I.ID_PRODUTO, "
                                    "I.PRODUTO_DESCRICAO, I.QUANTIDADE, I.UNIDADE, I.VL_TOTAL from "
                                    "TB_ORDEMSERVICO O left join VW_OSITEM I on I.ID_ORDEMSERVICO "
                                    "= O.ID_ORDEMSERVICO") +
                                condicoes +
                                QStringLiteral(
                                    " and I.TIPO in (%1) order by I.ID_ORDEMSERVICO, I.TIPO, "
                                    "I.PRODUTO_DESCRICAO")
                                    .arg(tipos.join(QStringLiteral(", ")));
            // The text and values are captured by copy, but itens by reference: from here until
            // Aguardar only the thread may touch the hash.
            leitura.Iniciar(q.ConnectionRef(), [&itens, sql, vi](Query& qi) {
                qi.Open(sql, vi);
                for (; !qi.Eof(); qi.Next()) {
                    TItemListagemOSMecanica i;
                    i.Tipo = Texto(qi.Fields(1));
                    i.Codigo = qi.Fields(2).IsNull() ? 0 : qi.Fields(2).AsInteger();
                    i.Descricao = Texto(qi.Fields(3));
                    i.Quantidade = qi.Fields(4).IsNull() ? 0 : qi.Fields(4).AsFloat();
                    i.Unidade = Texto(qi.Fields(5));
                    i.Total = Dinheiro(qi.Fields(6));
                    // The first line of an order creates its entry. Appending in reading order
                    // keeps the sort by type and description within each order.
                    itens[qi.Fields(0).AsInteger()].append(i);
                }
                qi.Close();
            });
        }
        // The mechanic's code after its name keeps each mechanic's orders together when two
        // share a name.
        QVector<TOrdemListagemOSMecanica> ordens;
        q.Open(QStringLiteral(
                   "select O.ID_ORDEMSERVICO, O.FL_SITUACAO, O.SITUACAO_DESCR, O.DT_ENTRADA, "
                   "O.DT_ENTREGA, O.DT_FECHAMENTO, O.ID_CLIENTE, O.RAZAO_SOCIAL, O.CNPJ_CPF, "
                   "O.ID_MECANICO, O.MECANICO_NOME, O.VL_TTITEM, O.VL_TTITEMTERCEIRO, "
                   "O.VL_TTSERVICO, O.VL_TTSERVICOTERCEIRO, O.VL_TOTALOS from VW_OSMECANICA O") +
                   condicoes +
                   QStringLiteral(" order by O.SITUACAO_DESCR, O.MECANICO_NOME, O.ID_MECANICO, "
                                  "O.RAZAO_SOCIAL, O.DT_ENTRADA, O.ID_ORDEMSERVICO"),
               v);
        for (; !q.Eof(); q.Next()) {
            TOrdemListagemOSMecanica o;
            // The field numbers follow the select list above, so a column inserted there shifts
            // all those after it.
            o.Codigo = q.Fields(0).AsInteger();
            o.Situacao = Texto(q.Fields(1)).trimmed();
            o.SituacaoDescricao = Texto(q.Fields(2));
            o.Entrada = Data(q.Fields(3));
            o.Entrega = Data(q.Fields(4));
            o.Fechamento = Data(q.Fields(5));
            o.ClienteCodigo = q.Fields(6).IsNull() ? 0 : q.Fields(6).AsInteger();
            o.ClienteNome = Texto(q.Fields(7));
            o.ClienteDocumento = Texto(q.Fields(8));
            o.MecanicoCodigo = q.Fields(9).IsNull() ? 0 : q.Fields(9).AsInteger();
            o.MecanicoNome = Texto(q.Fields(10));
            o.TotalMercadorias = Dinheiro(q.Fields(11));
            o.TotalMercadoriasTerceiros = Dinheiro(q.Fields(12));
            o.TotalServicos = Dinheiro(q.Fields(13));
            o.TotalServicosTerceiros = Dinheiro(q.Fields(14));
            o.TotalOrdem = Dinheiro(q.Fields(15));
            ordens.append(std::move(o));
        }
        q.Close();
        // The hash may be read only after this point. A failure of the line reading is thrown
        // here, so no listing with partial lines is returned.
        leitura.Aguardar();
        if (!detalhado) {
            d.Ordens = std::move(ordens);
            return d;
        }
        // In the detailed listing only the orders holding a line of a ticked type.
        for (TOrdemListagemOSMecanica& o : ordens) {
            auto i = itens.find(o.Codigo);
            if (i == itens.end())
                continue;
            // The lines are attached before the order itself is moved into the result.
            o.Itens = std::move(*i);
            d.Ordens.append(std::move(o));
        }
        return d;
    });
}

// The dates are checked before any database work. If Consultar throws, Dados keeps its former
// content; when nothing is found, it has already been replaced by a result with the company header
// and no orders.
void ExecutarConsulta(IConsultaListagemOSMecanica& Consulta,
                      const TFiltroListagemOSMecanica& Filtro, TDadosListagemOSMecanica& Dados) {
    if (Filtro.Inicio <= 0 || Filtro.Fim <= 0)
        throw framework::EArgumentException(msg::kInformeDatas);
    // Compares days, not times: 10/04 15:00 to 10/04 08:00 passes and covers that whole day, just
    // as Consultar reads it.
    if (platform::base::TDateTimeToDate(Filtro.Inicio) >
        platform::base::TDateTimeToDate(Filtro.Fim))
        throw framework::EArgumentException(msg::kDataFinal);
    Dados = Consulta.Consultar(Filtro);
    if (Dados.Ordens.isEmpty())
        throw framework::EInvalidOpException(msg::kNenhuma);
}

}  // namespace serviceorders

#include "serviceorders/reports/store/consulta_listagem_os_mecanica_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace serviceorders {

namespace msg = mensagens_listagem_os_mecanica;
using platform::base::Currency;
using platform::db::Query;

namespace {

const TTipoItemOSMecanica kTipos[] = {
    TTipoItemOSMecanica::imMercadoria, TTipoItemOSMecanica::imMercadoriaTerceiro,
    TTipoItemOSMecanica::imServico, TTipoItemOSMecanica::imServicoTerceiro};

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

platform::base::TDateTime Data(const platform::db::Field& f) {
    return f.IsNull() ? 0 : platform::base::DateTimeToTDateTime(f.AsDateTime());
}

template <class F>
auto NaConexao(const QString& Definicao, F&& f) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(Definicao);
    struct Fechar {
        platform::db::Connection& c;
        ~Fechar() {
            try {
                c.Close();
            } catch (...) {
            }
        }
    } fechar{*c};
    Query q(*c);
    return f(q);
}

QVector<TPessoaListagemOSMecanica> Pessoas(Query& q, const QString& sql) {
    QVector<TPessoaListagemOSMecanica> r;
    q.Open(sql);
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    q.Close();
    return r;
}

}  // namespace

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
    return NaConexao(FDefinicao, [](Query& q) {
        return Pessoas(q, QStringLiteral("select ID_MECANICO, DESCRICAO from TB_MECANICO order "
                                         "by DESCRICAO, ID_MECANICO"));
    });
}

QVector<TPessoaListagemOSMecanica> TConsultaListagemOSMecanicaFireDAC::ListarClientes() {
    return NaConexao(FDefinicao, [](Query& q) {
        return Pessoas(q, QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE "
                                         "order by CLI_RAZAOSOCIAL, CLI_IDCLIENTE"));
    });
}

TDadosListagemOSMecanica TConsultaListagemOSMecanicaFireDAC::Consultar(
    const TFiltroListagemOSMecanica& f) {
    return NaConexao(FDefinicao, [&](Query& q) {
        TDadosListagemOSMecanica d;
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO from TBEMPRESA where EMP_IDEMPRESA = 1"));
        if (!q.Eof()) {
            d.EmpresaNome = q.Fields(0).AsString();
            d.EmpresaEndereco = q.Fields(1).AsString();
            d.EmpresaNumero = q.Fields(2).AsString();
            d.EmpresaComplemento = q.Fields(3).AsString();
        }
        q.Close();
        const bool detalhado = !f.TiposItem.isEmpty();
        QString sql = QStringLiteral(
            "select O.ID_ORDEMSERVICO, O.FL_SITUACAO, O.SITUACAO_DESCR, O.DT_ENTRADA, "
            "O.DT_ENTREGA, O.DT_FECHAMENTO, O.ID_CLIENTE, O.RAZAO_SOCIAL, O.CNPJ_CPF, "
            "O.ID_MECANICO, O.MECANICO_NOME, O.VL_TTITEM, O.VL_TTITEMTERCEIRO, O.VL_TTSERVICO, "
            "O.VL_TTSERVICOTERCEIRO, O.VL_TOTALOS");
        if (detalhado)
            sql += QStringLiteral(
                ", I.TIPO, I.ID_PRODUTO, I.PRODUTO_DESCRICAO, I.QUANTIDADE, "
                "I.UNIDADE, I.VL_TOTAL");
        sql += QStringLiteral(" from VW_OSMECANICA O");
        if (detalhado)
            sql += QStringLiteral(" join VW_OSITEM I on I.ID_ORDEMSERVICO = O.ID_ORDEMSERVICO");
        const QString coluna = ColunaPeriodo(f.Periodo);
        sql += QStringLiteral(" where %1 >= ? and %1 < ?").arg(coluna);
        QVariantList v{QDateTime(platform::base::TDateTimeToDate(f.Inicio), QTime(0, 0)),
                       QDateTime(platform::base::TDateTimeToDate(f.Fim).addDays(1), QTime(0, 0))};
        const QString letra = LetraSituacao(f.Situacao);
        if (!letra.isEmpty()) {
            sql += QStringLiteral(" and O.FL_SITUACAO = ?");
            v << letra;
        }
        if (f.Cliente > 0) {
            sql += QStringLiteral(" and O.ID_CLIENTE = ?");
            v << f.Cliente;
        }
        if (f.Mecanico > 0) {
            sql += QStringLiteral(" and O.ID_MECANICO = ?");
            v << f.Mecanico;
        }
        if (detalhado) {
            QStringList tipos;
            for (TTipoItemOSMecanica t : kTipos)
                if (f.TiposItem.contains(t)) {
                    tipos << QStringLiteral("?");
                    v << CodigoTipoItemOSMecanica(t);
                }
            sql += QStringLiteral(" and I.TIPO in (%1)").arg(tipos.join(QStringLiteral(", ")));
        }
        // The mechanic's code after its name keeps each mechanic's orders together when two
        // share a name.
        sql += QStringLiteral(
            " order by O.SITUACAO_DESCR, O.MECANICO_NOME, O.ID_MECANICO, "
            "O.RAZAO_SOCIAL, O.DT_ENTRADA, O.ID_ORDEMSERVICO");
        if (detalhado)
            sql += QStringLiteral(", I.TIPO, I.PRODUTO_DESCRICAO");
        q.Open(sql, v);
        const auto m = [&](int c) {
            return q.Fields(c).IsNull() ? Currency() : q.Fields(c).AsCurrency();
        };
        const auto t = [&](int c) {
            return q.Fields(c).IsNull() ? QString() : q.Fields(c).AsString();
        };
        for (; !q.Eof(); q.Next()) {
            const int codigo = q.Fields(0).AsInteger();
            if (d.Ordens.isEmpty() || d.Ordens.last().Codigo != codigo) {
                TOrdemListagemOSMecanica o;
                o.Codigo = codigo;
                o.Situacao = t(1).trimmed();
                o.SituacaoDescricao = t(2);
                o.Entrada = Data(q.Fields(3));
                o.Entrega = Data(q.Fields(4));
                o.Fechamento = Data(q.Fields(5));
                o.ClienteCodigo = q.Fields(6).IsNull() ? 0 : q.Fields(6).AsInteger();
                o.ClienteNome = t(7);
                o.ClienteDocumento = t(8);
                o.MecanicoCodigo = q.Fields(9).IsNull() ? 0 : q.Fields(9).AsInteger();
                o.MecanicoNome = t(10);
                o.TotalMercadorias = m(11);
                o.TotalMercadoriasTerceiros = m(12);
                o.TotalServicos = m(13);
                o.TotalServicosTerceiros = m(14);
                o.TotalOrdem = m(15);
                d.Ordens.append(o);
            }
            if (detalhado) {
                TItemListagemOSMecanica i;
                i.Tipo = t(16);
                i.Codigo = q.Fields(17).IsNull() ? 0 : q.Fields(17).AsInteger();
                i.Descricao = t(18);
                i.Quantidade = q.Fields(19).IsNull() ? 0 : q.Fields(19).AsFloat();
                i.Unidade = t(20);
                i.Total = m(21);
                d.Ordens.last().Itens.append(i);
            }
        }
        q.Close();
        return d;
    });
}

void ExecutarConsulta(IConsultaListagemOSMecanica& Consulta,
                      const TFiltroListagemOSMecanica& Filtro, TDadosListagemOSMecanica& Dados) {
    if (Filtro.Inicio <= 0 || Filtro.Fim <= 0)
        throw framework::EArgumentException(msg::kInformeDatas);
    if (platform::base::TDateTimeToDate(Filtro.Inicio) >
        platform::base::TDateTimeToDate(Filtro.Fim))
        throw framework::EArgumentException(msg::kDataFinal);
    Dados = Consulta.Consultar(Filtro);
    if (Dados.Ordens.isEmpty())
        throw framework::EInvalidOpException(msg::kNenhuma);
}

}  // namespace serviceorders

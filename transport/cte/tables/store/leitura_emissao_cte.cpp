/*
 * Reads what the emission and the event screens need: event history, correction letters, tax
 * figures, document groups, company, client, fiscal configuration and IBGE codes. Short lookups
 * run through Ler, which supplies the query, and return plain values. Larger reads either copy the
 * rows into a MemoryTable or hand back an open query. The functions that receive a Connection or a
 * Query work on the caller's, so several reads can share it. Missing rows mostly come back as
 * empty or zero; LerTributacaoCTe refuses instead.
 */
#include "transport/cte/tables/store/leitura_emissao_cte.h"

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"

namespace transport {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// What one plain read of the program's definition gives back.
template <class F>
auto Ler(F&& f) {
    // The result of f is passed straight back, so the lambdas copy the fields into values of their
    // own before closing the query.
    return framework::NaConexaoFireDAC(framework::kDefinicaoConexao, std::forward<F>(f));
}

// Indexed by the number of TGrupoEmissaoCTe, so the order must follow the enum. There are nine
// names, 0 to 8, while AbrirGrupoEmissaoCTe also admits 9: the value without a name has to be
// gmMotoristas, which uses its own select.
const char* const kTabelasGrupo[] = {
    "TB_CTE",           "TB_CTE_FLUXO_PASSAGENS",   "TB_CTE_COMPONENTES", "TB_CTE_NFE",
    "TB_CTE_NF",        "TB_CTE_CARGA_QUANTIDADES", "TB_CTE_SEGURADORA",  "TB_CTE_OBS_CONTRIBUINTE",
    "TB_CTE_OBS_FISCO",
};

// A null column reads as 0, so the result does not tell an empty figure from a stored zero.
double Figura(const Query& q, const char* coluna) {
    return q.FieldByName(QString::fromLatin1(coluna)).AsFloat();
}

}  // namespace

// Leaves the XML out of the list; LerXMLEventoCTe fetches it for a single event.
void CarregarEventosCTe(MemoryTable& Tabela, int Numero, int Serie) {
    framework::TConsultaComConexao q = framework::AbrirConsultaFireDAC(
        QStringLiteral("select ID_CTE, ID_CTE_SERIE, ID_EVENTO, TIPO, DESCRICAO, SEQUENCIA, "
                       "DTHR_EVENTO, LOTE, DTHR_PROTOCOLO, NUMERO_PROTOCOLO, STATUS, MOTIVO, "
                       "OBSERVACAO from TB_CTE_EVENTO where ID_CTE = ? and ID_CTE_SERIE = ? "
                       "order by ID_EVENTO desc"),
        {Numero, Serie});
    // The select has already run by this point, so if it throws, Tabela still has its previous
    // content.
    Tabela.Close();
    Tabela.CopyFrom(q.Consulta());
}

QString LerXMLEventoCTe(int Numero, int Serie, qint64 IdEvento) {
    return Ler([&](Query& q) {
        q.Open(QStringLiteral("select XML from TB_CTE_EVENTO where ID_CTE = ? and ID_CTE_SERIE = "
                              "? and ID_EVENTO = ?"),
               {Numero, Serie, IdEvento});
        const QString xml = QString::fromUtf8(q.Fields(0).AsBytes());
        q.Close();
        return xml;
    });
}

// Takes the letter with the highest ID_EVENTO among type CCE, whatever its SEQUENCIA. With events
// 1 CCE, 2 CCE and 3 CCR it returns event 2.
TDadosCartaCorrecaoCTe ObterUltimaCartaCorrecao(int Numero, int Serie) {
    return Ler([&](Query& q) {
        q.Open(QStringLiteral("select first 1 SEQUENCIA, OBSERVACAO, XML from TB_CTE_EVENTO "
                              "where ID_CTE = ? and ID_CTE_SERIE = ? and TIPO = 'CCE' order by "
                              "ID_EVENTO desc"),
               {Numero, Serie});
        TDadosCartaCorrecaoCTe carta;
        if (!q.Eof()) {
            carta.Sequencia = q.Fields(0).AsInteger();
            carta.TextoCarta = q.Fields(1).AsString();
            carta.XML = QString::fromUtf8(q.Fields(2).AsBytes());
        }
        q.Close();
        return carta;
    });
}

TTributacaoEmissaoCTe LerTributacaoCTe(int Numero, int Serie) {
    return Ler([&](Query& q) {
        q.Open(QStringLiteral(
                   "select RTC_CCLASSTRIB, RTC_VL_BC_IBSCBS, RTC_ALIQ_IBSUF, RTC_VL_IBSUF, "
                   "RTC_ALIQ_IBSMUN, RTC_VL_IBSMUN, RTC_ALIQ_CBS, RTC_VL_CBS, RTC_RED_UF, "
                   "RTC_EFET_UF, RTC_DIF_UF, RTC_VDIF_UF, RTC_DEV_UF, RTC_VDEV_UF, RTC_RED_MUN, "
                   "RTC_EFET_MUN, RTC_DIF_MUN, RTC_VDIF_MUN, RTC_DEV_MUN, RTC_VDEV_MUN, "
                   "RTC_RED_CBS, RTC_EFET_CBS, RTC_DIF_CBS, RTC_VDIF_CBS, RTC_DEV_CBS, "
                   "RTC_VDEV_CBS from TB_CTE where ID_CTE = ? and ID_CTE_SERIE = ?"),
               {Numero, Serie});
        // Must come before the fields are read: nulls turn into 0, so a missing CT-e would
        // otherwise pass for one with all figures at zero.
        if (q.Eof())
            throw ERecusa(QStringLiteral("Os dados tributários do CT-e não foram localizados."));
        TTributacaoEmissaoCTe t;
        t.Classificacao = q.FieldByName(QStringLiteral("RTC_CCLASSTRIB")).AsString().trimmed();
        t.Base = Figura(q, "RTC_VL_BC_IBSCBS");
        t.AliquotaUF = Figura(q, "RTC_ALIQ_IBSUF");
        t.ValorUF = Figura(q, "RTC_VL_IBSUF");
        t.AliquotaMunicipio = Figura(q, "RTC_ALIQ_IBSMUN");
        t.ValorMunicipio = Figura(q, "RTC_VL_IBSMUN");
        t.AliquotaCBS = Figura(q, "RTC_ALIQ_CBS");
        t.ValorCBS = Figura(q, "RTC_VL_CBS");
        t.ReducaoUF = Figura(q, "RTC_RED_UF");
        t.EfetivaUF = Figura(q, "RTC_EFET_UF");
        t.DiferimentoUF = Figura(q, "RTC_DIF_UF");
        t.ValorDiferidoUF = Figura(q, "RTC_VDIF_UF");
        t.DevolucaoUF = Figura(q, "RTC_DEV_UF");
        t.ValorDevolvidoUF = Figura(q, "RTC_VDEV_UF");
        t.ReducaoMunicipio = Figura(q, "RTC_RED_MUN");
        t.EfetivaMunicipio = Figura(q, "RTC_EFET_MUN");
        t.DiferimentoMunicipio = Figura(q, "RTC_DIF_MUN");
        t.ValorDiferidoMunicipio = Figura(q, "RTC_VDIF_MUN");
        t.DevolucaoMunicipio = Figura(q, "RTC_DEV_MUN");
        t.ValorDevolvidoMunicipio = Figura(q, "RTC_VDEV_MUN");
        t.ReducaoCBS = Figura(q, "RTC_RED_CBS");
        t.EfetivaCBS = Figura(q, "RTC_EFET_CBS");
        t.DiferimentoCBS = Figura(q, "RTC_DIF_CBS");
        t.ValorDiferidoCBS = Figura(q, "RTC_VDIF_CBS");
        t.DevolucaoCBS = Figura(q, "RTC_DEV_CBS");
        t.ValorDevolvidoCBS = Figura(q, "RTC_VDEV_CBS");
        q.Close();
        return t;
    });
}

std::unique_ptr<MemoryTable> AbrirGrupoEmissaoCTe(Connection& Conexao, TGrupoEmissaoCTe Tipo,
                                                  int Numero, int Serie) {
    const int tipo = static_cast<int>(Tipo);
    // An enum can hold any cast integer, so the range is checked before tipo is used as an index
    // into kTabelasGrupo.
    if (tipo < 0 || tipo > 9)
        throw platform::base::EArgumentException(
            QStringLiteral("Tipo de leitura do CT-e inválido: %1.").arg(tipo));
    // Drivers need names and vehicles from other tables: the inner join drops a driver who is not
    // in TBCLIENTE, and the left join keeps one whose plate has no vehicle, with null vehicle
    // columns. For the other groups the table name is put into the text, as SQL takes no parameter
    // there, and it comes only from the constant list.
    QString sql;
    if (Tipo == TGrupoEmissaoCTe::gmMotoristas)
        sql = QStringLiteral(
            "select c.CLI_RAZAOSOCIAL as MOTO_NOME, m.CPF_CNPJ as MOTO_CPF_CNPJ, m.TCAR_PLACA as "
            "MOTO_CAR_PLACA, v.TCAR_UF, v.TCAR_RNTC, v.TCAR_RENAVAN from TB_CTE_MOTORISTA m join "
            "TBCLIENTE c on c.CLI_IDCLIENTE = m.ID_MOTORISTA left join TBTRANSPCARRO v on "
            "v.TCAR_PLACA = m.TCAR_PLACA where m.ID_CTE = ? and m.ID_CTE_SERIE = ?");
    else
        sql = QStringLiteral("select * from %1 where ID_CTE = ? and ID_CTE_SERIE = ?")
                  .arg(QString::fromLatin1(kTabelasGrupo[tipo]));
    Query q(Conexao);
    q.Open(sql, {Numero, Serie});
    auto tabela = std::make_unique<MemoryTable>();
    tabela->CopyFrom(q);
    q.Close();
    return tabela;
}

// The query is returned open on the caller's connection, so Conexao must outlive it.
std::unique_ptr<Query> AbrirEmpresaEmissao(Connection& Conexao) {
    auto q = std::make_unique<Query>(Conexao);
    q->Open(QStringLiteral("select * from TBEMPRESA where EMP_IDEMPRESA = 1"));
    return q;
}

// Replaces whatever Consulta was showing; an unknown code leaves it open at Eof, which the caller
// has to check.
void AbrirClienteEmissao(Query& Consulta, int Codigo) {
    Consulta.Close();
    Consulta.Open(QStringLiteral("select * from TBCLIENTE where CLI_IDCLIENTE = ?"), {Codigo});
}

framework::TConsultaComConexao AbrirConfiguracaoFiscal() {
    return framework::AbrirConsultaFireDAC(
        QStringLiteral("select * from TB_NFELETRONICA_CFG order by ID_NFELETRONICACFG"));
}

bool ExisteConfiguracaoFiscal() {
    return Ler([](Query& q) {
        // The first 1 limits the rows and the second is the constant selected, so at most one row
        // is fetched, whatever the size of the table.
        q.Open(QStringLiteral("select first 1 1 from TB_NFELETRONICA_CFG"));
        const bool existe = !q.Eof();
        q.Close();
        return existe;
    });
}

QString ObterCNPJEmitente() {
    return Ler([](Query& q) {
        q.Open(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // Read without testing Eof: with no company row the field gives an empty string.
        const QString cnpj = q.Fields(0).AsString();
        q.Close();
        return cnpj;
    });
}

// Returns 0 when the state is not found, so 0 must not be used as a code.
int CodigoIBGEUF(const QString& UF) {
    return Ler([&](Query& q) {
        q.Open(QStringLiteral("select UF_CODIBGE from TBUF where UF_IDUF = ?"), {UF.trimmed()});
        const int codigo = q.Fields(0).AsInteger();
        q.Close();
        return codigo;
    });
}

// The name alone is not enough, because cities in different states can share it. The result is 0
// if the pair is not found.
int CodigoIBGECidade(const QString& Cidade, const QString& UF) {
    return Ler([&](Query& q) {
        q.Open(QStringLiteral("select CID_CODIBGE from TBCIDADE where CID_DESCRICAO = ? and "
                              "CID_UF = ?"),
               {Cidade.trimmed(), UF.trimmed()});
        const int codigo = q.Fields(0).AsInteger();
        q.Close();
        return codigo;
    });
}

TCidadeIBGE NomeCidadeIBGE(int Codigo) {
    return Ler([&](Query& q) {
        q.Open(QStringLiteral("select CID_DESCRICAO, CID_UF from TBCIDADE where CID_CODIBGE = ?"),
               {Codigo});
        // Filled by position, so the select must keep the name before the state, in the order of
        // the members of TCidadeIBGE.
        TCidadeIBGE c{q.Fields(0).AsString(), q.Fields(1).AsString()};
        q.Close();
        return c;
    });
}

}  // namespace transport

/*
 * Builds and runs the select behind the CT-e list and, apart from it, reads the XML of a single
 * row on demand. One column constant feeds both the select and ColunasListaCTe, so a tool that
 * times the columns measures the same set the list loads. The query's text and its bound values
 * grow side by side, and the rows then go into the caller's memory table. Each read holds its
 * query and connection in a local object, so nothing is kept between calls.
 */
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include "framework/startup/store/dtm_conn.h"

namespace transport {

namespace {

// The header's columns as the list shows them, all but AUT_XML.
const char* const kColunasLista =
    "c.ID_CTE, c.ID_CTE_SERIE, c.ID_STATUS, c.ID_MODELO, c.DT_HORA_EMISSAO, "
    "c.FUNCIO_EMISSOR_CTE, c.RNTRC, c.ID_MODAL, c.ID_TIPO_SERVICO, "
    "c.ID_FINALIDADE_EMISSAO, c.ID_FORMA_EMISSAO, c.ID_FORMA_PAGAMENTO, c.ID_CFOP, "
    "c.ID_GLOBALIZADO, c.ID_UF_EMISSAO, c.ID_IBGE_CIDADE_EMISSAO, "
    "c.ID_UF_INICIO_PRESTACAO, c.ID_IBGE_CIDADE_INICIO_PRESTACAO, "
    "c.ID_UF_TERMINO_PRESTACAO, c.ID_IBGE_CIDADE_TERMINO_PRESTACA, "
    "c.ID_UF_MUN_ORIGEM_CALC_FRETE, c.ID_IBGE_MUN_ORIGEM_CALC_FRETE, "
    "c.ID_UF_MUN_DESTINO_CALC_FRETE, c.ID_IBGE_MUN_DESTINO_CALC_FRETE, "
    "c.ID_TOMADOR_TIPO, c.ID_TOMADOR_OUTROS, c.ID_REMETENTE_TIPO, c.ID_REMETENTE, "
    "c.ID_EXPEDIDOR_TIPO, c.ID_EXPEDIDOR, c.ID_RECEBEDOR_TIPO, c.ID_RECEBEDOR, "
    "c.ID_DESTINATARIO_TIPO, c.ID_DESTINATARIO, c.ID_ENTREGA_TIPO_DATA, "
    "c.ENTREGA_DATA_INICIO, c.ENTREGA_DATA_FINAL, c.ID_ENTREGA_TIPO_HORA, "
    "c.ENTREGA_HORA_INICIO, c.ENTREGA_HORA_FINAL, c.RECEBEDOR_RETIRA, "
    "c.RECEBEDOR_DETALHES, c.ENTREGA_DESTINATARIO_OUTRO, c.ENTREGA_OUTRO_TIPO_JURIDICA, "
    "c.ENTREGA_OUTRO_CPFCNPJ, c.ENTREGA_OUTRO_RAZAOSOCIAL, c.ENTREGA_OUTRO_LOGRADOURO, "
    "c.ENTREGA_OUTRO_NUMERO, c.ENTREGA_OUTRO_COMPLEMENTO, c.ENTREGA_OUTRO_BAIRRO, "
    "c.ENTREGA_OUTRO_CIDADE_IBGE, c.ENTREGA_OUTROUF, c.CARAC_AD_TRANS, c.CARAC_AD_SERV, "
    "c.FLUXO_CODIGO_ROTA, c.FLUXO_ORIGEM, c.FLUXO_DESTINO, c.OBS_GERAL, "
    "c.INF_ADIC_INT_FISCO, c.CHAVE_CTE_COMPLEMENTAR, c.CHAVE_CTE_ANULACAO, "
    "c.CHAVE_CTE_ANULACAO_DATA_EMISSAO, c.CHAVE_CTE_SUBSTITUICAO, "
    "c.CHAVE_CTE_SUBSTITUICAO_EMITIDO, c.CHAVE_CTE_SUBSTITUICAO_NFE, "
    "c.CHAVE_CTE_SUBSTITUICAO_ANULADO, c.SUBCONTRATACAO_CNPJ, c.SUBCONTRATACAO_IE, "
    "c.SUBCONTRATACAO_UF, c.SUBCONTRATACAO_RAZAOSOCIAL, c.SUBCONTRATACAO_CHAVE, "
    "c.VL_TOTAL_PRETACAO_SERVICO, c.VL_TOTAL_A_RECEBER, c.VL_TOTAL_TRIBUTOS, "
    "c.ID_SITUACAO_TRIBUTARIA, c.VL_PERC_REDUCAO_BC, c.VL_BC_ICMS, c.VL_ALIQUOTA_ICMS, "
    "c.VL_ICMS, c.VL_CRED_ICMS_OUT_PRES, c.VL_CARGA, c.PRODUTO_PREDOMINANTE, "
    "c.PRODUTO_OUTRAS_CARACT, c.OS_SERV_DESCRICAO, c.OS_SERV_QUANTIDADE, c.OS_TAF, "
    "c.OS_NROREGESTADUAL, c.DT_PREV_ENTREGA, c.ID_LOTACAO, c.CIOT, c.RTC_CCLASSTRIB, "
    "c.RTC_VL_BC_IBSCBS, c.RTC_ALIQ_IBSUF, c.RTC_VL_IBSUF, c.RTC_ALIQ_IBSMUN, "
    "c.RTC_VL_IBSMUN, c.RTC_ALIQ_CBS, c.RTC_VL_CBS, c.RTC_RED_UF, c.RTC_RED_MUN, "
    "c.RTC_RED_CBS, c.RTC_EFET_UF, c.RTC_EFET_MUN, c.RTC_EFET_CBS, c.RTC_DIF_UF, "
    "c.RTC_DIF_MUN, c.RTC_DIF_CBS, c.RTC_VDIF_UF, c.RTC_VDIF_MUN, c.RTC_VDIF_CBS, "
    "c.RTC_DEV_UF, c.RTC_DEV_MUN, c.RTC_DEV_CBS, c.RTC_VDEV_UF, c.RTC_VDEV_MUN, "
    "c.RTC_VDEV_CBS, c.AUT_CHAVE, c.AUT_PROTOCOLO, c.AUT_DTHORA, c.AUT_STCODIGO, "
    "c.AUT_STDESCRICAO, c.AUT_CANCELAMENTO_DTHORA, c.AUT_CANCELAMENTO_PROTOCOLO";

}  // namespace

// The text has no "select" and no trailing comma, and its names resolve only in a statement that
// gives TB_CTE the alias c.
QString ColunasListaCTe() {
    return QString::fromLatin1(kColunasLista);
}

void CarregarListaCTe(platform::db::MemoryTable& Tabela, int Numero, const QDate& Inicio,
                      const QDate& Fim) {
    // The left join keeps a CT-e whose sender has no registration. For type 0, trim and nullif
    // turn a blank name into null, and coalesce then covers both that and the missed join. Type 1
    // takes a fixed text, and other types match no branch and give null. The casts give the
    // parameters a type, which Firebird cannot infer in a select list.
    QString sql = QStringLiteral("select ") + QString::fromLatin1(kColunasLista) +
                  QStringLiteral(
                      ", cast(case c.ID_REMETENTE_TIPO when 0 then coalesce(nullif(trim("
                      "r.CLI_RAZAOSOCIAL), ''), cast(:NAO_LOCALIZADO as varchar(100))) when 1 "
                      "then cast(:SEM_REMETENTE as varchar(100)) end as varchar(100)) as REMETENTE "
                      "from TB_CTE c left join TBCLIENTE r on r.CLI_IDCLIENTE = c.ID_REMETENTE ");
    // The values carry no names, so their order must follow the parameters in the text: these two
    // stand in the select list and come before those of the where clause.
    QVariantList valores{QStringLiteral("Não localizado"),
                         QStringLiteral("Sem Remetente: Redespacho Intermediario")};
    if (Numero > 0) {
        sql += QStringLiteral("where c.ID_CTE = :NUMERO ");
        valores << Numero;
    } else {
        // The end is exclusive: 10 to 12 January binds 10 January 00:00 and 13 January 00:00, so
        // 12 January 23:59:59 is in and 13 January 00:00:00 is out.
        sql += QStringLiteral("where c.DT_HORA_EMISSAO >= :INICIO and c.DT_HORA_EMISSAO < :FIM ");
        valores << QDateTime(Inicio, QTime(0, 0)) << QDateTime(Fim.addDays(1), QTime(0, 0));
    }
    sql += QStringLiteral("order by c.ID_CTE, c.ID_CTE_SERIE");
    // The query opens before the table is closed, so an exception here leaves the earlier rows in
    // place.
    framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(sql, valores);
    Tabela.Close();
    Tabela.CopyFrom(consulta.Consulta());
}

QString LerXMLCTe(int Numero, int Serie) {
    framework::TConsultaComConexao consulta = framework::AbrirConsultaFireDAC(
        QStringLiteral("select AUT_XML from TB_CTE where ID_CTE = :NUMERO and ID_CTE_SERIE = "
                       ":SERIE"),
        {Numero, Serie});
    if (consulta.Consulta().Eof())
        return {};
    return QString::fromUtf8(consulta.Consulta().FieldByName(QStringLiteral("AUT_XML")).AsBytes());
}

}  // namespace transport

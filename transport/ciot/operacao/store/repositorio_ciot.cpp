/*
 * Reads stored CIOT operations and open road manifests into TRascunhoCIOT drafts, and fills lists,
 * history and lookups for callers; its SQL only selects. The repository holds a connection
 * definition, and its methods open a connection of their own for the call, while the free
 * functions work on a connection passed in. PrepararDoMDFe starts from a manifest but hands over
 * to BuscarOperacaoCIOT when an operation is already in progress for it. Both paths finish their
 * documents through CompletarPartesDocumentosCIOT, which takes sender and recipient from the
 * stored XML. Missing or unfit data to start from raises ERecusa, while an optional lookup with no
 * single clear answer returns an empty result.
 */
#include "transport/ciot/operacao/store/repositorio_ciot.h"

#include <QRegularExpression>

#include "dfe/xml/core/xml_document.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "transport/ciot/operacao/store/consulta_ciot_sql.h"

namespace transport {

using namespace sql_ciot;
using platform::db::MemoryTable;

namespace {

// Eleven digits, or fourteen characters of which the first twelve may be letters or digits and the
// last two must be digits. Only capitals match, and punctuation does not, so the text has to be
// normalised first.
const QString kPadraoDocumento = QStringLiteral("(?:[0-9]{11}|[0-9A-Z]{12}[0-9]{2})");

// A registration's document compared as the lookups do: trimmed, upper-cased, without ".",
// "-" and "/".
const QString kDocumentoCadastro =
    QStringLiteral("upper(replace(replace(replace(trim(%1), '.', ''), '-', ''), '/', ''))");

// Leaves the table open on its first row whether or not CopyFrom opened it. The query must still
// be open on its connection when this runs.
void PreencherMemoria(Query& q, MemoryTable& destino) {
    destino.Close();
    destino.CopyFrom(q);
    if (!destino.Active())
        destino.Open();
    destino.First();
}

// A list read on a connection of its own into the memory table.
void ListarEmMemoria(const QString& definicao, const QString& sql, MemoryTable& destino) {
    // Declared before the query so that it is destroyed after it; the rows are copied into the
    // memory table before either goes away.
    const auto conexao = framework::CriarConexaoTransacional(definicao);
    Query q(*conexao);
    Abrir(q, sql, {});
    PreencherMemoria(q, destino);
}

// Informado tells a missing coordinate from 0 degrees, which is a real latitude or longitude. A
// null column returns the default TAnguloCIOT.
TAnguloCIOT Angulo(const Query& q, const char* campo) {
    TAnguloCIOT a;
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    if (!f.IsNull()) {
        a.Informado = true;
        a.Valor = f.AsFloat();
    }
    return a;
}

// Turns " abc-1d23 " into "ABC1D23". Spaces inside the text stay.
QString PlacaLimpa(const QString& placa) {
    return placa.trimmed().remove(u'-').toUpper();
}

// The text of an element that holds only text; a missing one, or one with child elements,
// gives an empty text.
QString TextoElemento(const dfe::TFxXmlNode* pai, const QString& nome) {
    // A null parent is accepted so that LerParte can pass on an address element it did not find.
    if (!pai)
        return {};
    const dfe::TFxXmlNode* no = pai->Childrens().FindAnyNs(nome);
    if (!no)
        return {};
    const dfe::TFxXMLNodeList& filhos = no->Childrens();
    // Only child elements disqualify the node; text nodes among the children do not.
    for (int i = 0; i < filhos.Count(); ++i) {
        if (filhos.ItemAt(i)->NodeType() == dfe::TFxXmlNodeType::ntElement)
            return {};
    }
    return no->Content().trimmed();
}

// Reads one party (sender or recipient) below the info element; endereco is the name of its
// address element, which differs by role. A party that is not in the XML comes back as a default
// TParteDocumentoCIOT.
TParteDocumentoCIOT LerParte(const dfe::TFxXmlNode* info, const QString& nome,
                             const QString& endereco) {
    TParteDocumentoCIOT parte;
    const dfe::TFxXmlNode* no = info->Childrens().FindAnyNs(nome);
    if (!no)
        return parte;
    // The CPF is read only when CNPJ is absent or blank, as a party carries one or the other.
    QString documento = TextoElemento(no, QStringLiteral("CNPJ"));
    if (documento.isEmpty())
        documento = TextoElemento(no, QStringLiteral("CPF"));
    parte.Documento = NormalizarDocumentoCIOT(documento);
    parte.Nome = TextoElemento(no, QStringLiteral("xNome"));
    // May be null; TextoElemento then gives an empty text for each address field and the
    // municipality becomes 0.
    const dfe::TFxXmlNode* end = no->Childrens().FindAnyNs(endereco);
    parte.Logradouro = TextoElemento(end, QStringLiteral("xLgr"));
    parte.Numero = TextoElemento(end, QStringLiteral("nro"));
    parte.Complemento = TextoElemento(end, QStringLiteral("xCpl"));
    parte.Bairro = TextoElemento(end, QStringLiteral("xBairro"));
    parte.CEP = TextoElemento(end, QStringLiteral("CEP"));
    // A cMun that is missing or not a number gives 0, so 0 stands for an unknown municipality.
    bool ok = false;
    const int municipio = TextoElemento(end, QStringLiteral("cMun")).toInt(&ok);
    parte.Municipio = ok ? municipio : 0;
    return parte;
}

// Sender and recipient of one stored document; false when the text does not read as the
// authorised document of that key.
bool LerPartesXml(const QByteArray& bytes, TDocumentoViagemCIOT& documento) {
    const QByteArray xml = bytes.trimmed();
    // Refused before parsing, so no document type declaration reaches the parser. The search runs
    // on an upper-cased copy to catch any mix of case.
    if (xml.isEmpty() || xml.toUpper().contains("<!DOCTYPE"))
        return false;
    const bool cte = documento.Tipo == kTipoDocumentoCTeCIOT;
    const QString raiz = cte ? QStringLiteral("CTe") : QStringLiteral("NFe");
    const QString info = cte ? QStringLiteral("infCte") : QStringLiteral("infNFe");
    dfe::TFxXmlDocument doc;
    try {
        // Only the parser's own exception means "not readable"; other exceptions go on to the
        // caller.
        doc.LoadFromXml(xml);
    } catch (const dfe::EFxXmlException&) {
        return false;
    }
    const dfe::TFxXmlNode* no = doc.Root();
    if (!no)
        return false;
    // The stored text may be the bare document or a wrapper around it: with a root of nfeProc, the
    // NFe element is looked up among its children.
    if (no->LocalName() != raiz)
        no = no->Childrens().FindAnyNs(raiz);
    if (!no)
        return false;
    const dfe::TFxXmlNode* inf = no->Childrens().FindAnyNs(info);
    if (!inf)
        return false;
    const dfe::TFxXmlAttribute* id = inf->Attributes().Item(QStringLiteral("Id"));
    // The Id is the root name followed by the access key, as in "NFe" plus the key. Comparing it
    // stops a row that holds another document's XML from supplying the parties. Up to here
    // documento has not been changed, so every false return leaves it as it was.
    if (!id || id->Content() != raiz + documento.Chave)
        return false;
    // In a CT-e the sender has an element of its own, rem with enderReme; in an NF-e the issuer,
    // emit with enderEmit, takes that role. The recipient has the same element names in both.
    documento.Remetente = LerParte(inf, cte ? QStringLiteral("rem") : QStringLiteral("emit"),
                                   cte ? QStringLiteral("enderReme") : QStringLiteral("enderEmit"));
    documento.Destinatario = LerParte(inf, QStringLiteral("dest"), QStringLiteral("enderDest"));
    return true;
}

}  // namespace

// Fills the parties in place, with one query for each document. A document with no row, more than
// one row or unreadable XML stays as it came, without an error, so callers must expect empty
// parties.
void CompletarPartesDocumentosCIOT(Connection& conexao, QList<TDocumentoViagemCIOT>& documentos) {
    Query q(conexao);
    for (TDocumentoViagemCIOT& d : documentos) {
        if (d.Tipo == kTipoDocumentoCTeCIOT) {
            Abrir(q,
                  QStringLiteral("select AUT_XML as XML from TB_CTE where AUT_CHAVE = :CHAVE and "
                                 "ID_STATUS = 'E'"),
                  {{"CHAVE", d.Chave}});
        } else {
            // The key may belong to an outgoing or an incoming note. Because union all keeps both
            // rows, a key present in both tables yields two and is skipped below rather than
            // settled by picking one.
            Abrir(
                q,
                QStringLiteral("select NFS_NFE_XML as XML from TBNFSAIDA where NFS_NFE_CHAVE = "
                               ":CHAVE and NFS_SITUACAO = 'E'\r\nunion all\r\nselect NFE_XML from "
                               "TBNFENTRADA where NFE_CHAVE = :CHAVE and NFE_CANCELADO = 'N'"),
                {{"CHAVE", d.Chave}});
        }
        // The rows are gathered before the query is closed, since it is reused for the next
        // document and the number of rows decides whether the XML counts.
        QList<QByteArray> linhas;
        while (!q.Eof()) {
            linhas.append(q.FieldByName(QStringLiteral("XML")).AsBytes());
            q.Next();
        }
        q.Close();
        if (linhas.size() != 1)
            continue;
        // Works on a copy, so the caller's entry changes only after the whole XML has been
        // accepted.
        TDocumentoViagemCIOT lido = d;
        if (LerPartesXml(linhas.first(), lido))
            d = lido;
    }
}

// Returns the operation in RASCUNHO or CONFIRMADO tied to the manifest, or 0 when there is none.
// More than one is refused, since nothing here could tell which to continue.
std::int64_t OperacaoCIOTEmAndamento(Connection& conexao, int numero, int serie) {
    Query q(conexao);
    // An operation counts when the manifest is its origin or is linked to it in TBMDFE_CIOT. Using
    // exists instead of a join returns an operation once even when both hold, so it is not taken
    // for two. Two rows are enough to detect ambiguity, hence "first 2".
    Abrir(q,
          QStringLiteral(
              "select first 2 O.ID_OPERACAO from TBCIOT_OPERACAO O\r\n"
              "join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG and C.ID_EMPRESA = 1\r\n"
              "where O.SITUACAO in ('RASCUNHO', 'CONFIRMADO') and\r\n"
              "  ((O.MDFE_ORIGEM = :NUMERO and O.SERIE_ORIGEM = :SERIE) or exists (select 1 from "
              "TBMDFE_CIOT L\r\n"
              "   where L.ID_MDFE = :NUMERO and L.ID_SERIE = :SERIE and L.ID_OPERACAO_CIOT = "
              "O.ID_OPERACAO))\r\n"
              "order by O.ID_OPERACAO"),
          {{"NUMERO", numero}, {"SERIE", serie}});
    QList<std::int64_t> ids;
    while (!q.Eof()) {
        ids.append(Inteiro(q, "ID_OPERACAO"));
        q.Next();
    }
    q.Close();
    if (ids.size() > 1) {
        throw ERecusa(
            QStringLiteral("O MDF-e tem mais de uma operação de CIOT em andamento. "
                           "Confira as operações na manutenção."));
    }
    return ids.isEmpty() ? 0 : ids.first();
}

// Loads an operation in steps: one wide select for the single values, then one select per list,
// then the parties from the XML. An id that does not exist, or whose configuration belongs to a
// company other than 1, is refused.
TRascunhoCIOT BuscarOperacaoCIOT(Connection& conexao, std::int64_t id) {
    Query q(conexao);
    // Fixed SEQUENCIA values carry meaning in TBCIOT_PARTE: 1 is the contractor, 2 the contracted
    // party and 4 the payee, so code that writes those rows must keep the numbering. The left
    // joins keep the operation when such a row is missing. DOC_DESTINATARIO is filled only when
    // there is exactly one recipient; with two it is null instead of an arbitrary choice.
    Abrir(
        q,
        QStringLiteral(
            "select O.ID_OPERACAO, O.ID_CONFIG, O.REVISAO, O.MODALIDADE, O.SITUACAO, "
            "O.MDFE_ORIGEM, O.SERIE_ORIGEM,\r\n"
            "  M.PRODPRED_XPROD, O.INICIO_PREVISTO, O.FIM_PREVISTO, O.NATUREZA_CARGA, O.NCM, "
            "O.PESO_KG, O.VALOR_FRETE, O.REF_CONTRATO,\r\n"
            "  P1.DOCUMENTO as DOC_CONTRATANTE, P2.DOCUMENTO as DOC_CONTRATADO, P2.RNTRC, "
            "P4.DOCUMENTO as DOC_FAVORECIDO,\r\n"
            "  V1.PLACA, V1.EIXOS, T1.ORIGEM_MUNICIPIO, T1.DESTINO_MUNICIPIO, T1.ORIGEM_CEP, "
            "T1.DESTINO_CEP, T1.DISTANCIA_KM,\r\n"
            "  T1.ORIGEM_LATITUDE, T1.ORIGEM_LONGITUDE, T1.DESTINO_LATITUDE, "
            "T1.DESTINO_LONGITUDE,\r\n"
            "  G1.MEIO, G1.VALOR as VALOR_PAGAMENTO, G1.REF_RECEBIMENTO, G1.CONDICAO,\r\n"
            "  (select sum(F.VALOR) from TBCIOT_COMPONENTE_FRETE F where F.ID_OPERACAO = "
            "O.ID_OPERACAO and F.TIPO = 'VALE_PEDAGIO') as VALE_PEDAGIO,\r\n"
            "  iif((select count(*) from TBCIOT_PARTE D where D.ID_OPERACAO = O.ID_OPERACAO "
            "and D.PAPEL = 'DESTINATARIO') = 1,\r\n"
            "    (select max(D.DOCUMENTO) from TBCIOT_PARTE D where D.ID_OPERACAO = "
            "O.ID_OPERACAO and D.PAPEL = 'DESTINATARIO'), null) as DOC_DESTINATARIO,\r\n"
            "  (select first 1 X.IDENTIFICADOR from TBCIOT_DOCUMENTO X where X.ID_OPERACAO = "
            "O.ID_OPERACAO and X.TIPO = 'VIAGEM_EFRETE' order by X.SEQUENCIA) as VIAGEM_EFRETE\r\n"
            "from TBCIOT_OPERACAO O\r\n"
            "join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG and C.ID_EMPRESA = 1\r\n"
            "left join TBMDFE M on M.ID_MDFE = O.MDFE_ORIGEM and M.ID_SERIE = O.SERIE_ORIGEM\r\n"
            "left join TBCIOT_PARTE P1 on P1.ID_OPERACAO = O.ID_OPERACAO and P1.SEQUENCIA = 1\r\n"
            "left join TBCIOT_PARTE P2 on P2.ID_OPERACAO = O.ID_OPERACAO and P2.SEQUENCIA = 2\r\n"
            "left join TBCIOT_PARTE P4 on P4.ID_OPERACAO = O.ID_OPERACAO and P4.SEQUENCIA = 4\r\n"
            "left join TBCIOT_VEICULO V1 on V1.ID_OPERACAO = O.ID_OPERACAO and V1.SEQUENCIA = 1\r\n"
            "left join TBCIOT_TRECHO T1 on T1.ID_OPERACAO = O.ID_OPERACAO and T1.SEQUENCIA = 1\r\n"
            "left join TBCIOT_PAGAMENTO G1 on G1.ID_OPERACAO = O.ID_OPERACAO and G1.SEQUENCIA = "
            "1\r\n"
            "where O.ID_OPERACAO = :ID"),
        {{"ID", QVariant::fromValue<qint64>(id)}});
    if (q.Eof())
        throw ERecusa(QStringLiteral("Operação de transporte não localizada."));
    TRascunhoCIOT r;
    r.Id = Inteiro(q, "ID_OPERACAO");
    r.Configuracao = Inteiro(q, "ID_CONFIG");
    r.Revisao = static_cast<int>(Inteiro(q, "REVISAO"));
    r.Modalidade = Texto(q, "MODALIDADE");
    r.Situacao = Texto(q, "SITUACAO");
    r.NumeroOrigem = static_cast<int>(Inteiro(q, "MDFE_ORIGEM"));
    r.SerieOrigem = static_cast<int>(Inteiro(q, "SERIE_ORIGEM"));
    // Comes from the origin manifest as it stands now, not from the operation, so it can change
    // between two loads.
    r.ProdutoPredominanteOrigem = Texto(q, "PRODPRED_XPROD").trimmed();
    r.Inicio = Data(q, "INICIO_PREVISTO");
    r.Fim = Data(q, "FIM_PREVISTO");
    r.NaturezaCarga = Texto(q, "NATUREZA_CARGA");
    r.NCM = Texto(q, "NCM");
    r.Peso = Valor(q, "PESO_KG");
    r.Frete = Valor(q, "VALOR_FRETE");
    r.ValePedagio = Valor(q, "VALE_PEDAGIO");
    r.Contrato = Texto(q, "REF_CONTRATO");
    r.DocumentoContratante = Texto(q, "DOC_CONTRATANTE");
    r.DocumentoContratado = Texto(q, "DOC_CONTRATADO");
    r.RNTRC = Texto(q, "RNTRC");
    r.DocumentoDestinatario = Texto(q, "DOC_DESTINATARIO");
    r.Placa = Texto(q, "PLACA");
    r.Eixos = static_cast<int>(Inteiro(q, "EIXOS"));
    r.MunicipioOrigem = static_cast<int>(Inteiro(q, "ORIGEM_MUNICIPIO"));
    r.MunicipioDestino = static_cast<int>(Inteiro(q, "DESTINO_MUNICIPIO"));
    r.CEPOrigem = Texto(q, "ORIGEM_CEP");
    r.CEPDestino = Texto(q, "DESTINO_CEP");
    r.Distancia = Valor(q, "DISTANCIA_KM");
    r.CoordenadasOrigem = {Angulo(q, "ORIGEM_LATITUDE"), Angulo(q, "ORIGEM_LONGITUDE")};
    r.CoordenadasDestino = {Angulo(q, "DESTINO_LATITUDE"), Angulo(q, "DESTINO_LONGITUDE")};
    r.MeioPagamento = Texto(q, "MEIO");
    r.ValorPagamento = Valor(q, "VALOR_PAGAMENTO");
    r.ReferenciaPagamento = Texto(q, "REF_RECEBIMENTO");
    // Taken from payment row 1 alone; it decides below whether the instalments are loaded.
    r.PagamentoAPrazo = Texto(q, "CONDICAO") == u"PRAZO";
    r.DocumentoViagemEFrete = Texto(q, "VIAGEM_EFRETE");
    r.DocumentoFavorecido = Texto(q, "DOC_FAVORECIDO");
    // Every column of the wide select must be read before this point, because the same query
    // object runs the list selects that follow.
    q.Close();

    const QVariant idOp = QVariant::fromValue<qint64>(id);
    // The callback reads the current row from q itself, so it must not run another statement on q.
    PercorrerLinhas(
        q,
        QStringLiteral("select PLACA, UF, RENAVAM, RNTRC, EIXOS, ID_FROTA from TBCIOT_VEICULO "
                       "where ID_OPERACAO = :ID and TIPO_UNIDADE = 'IMPLEMENTO' order by "
                       "SEQUENCIA"),
        {{"ID", idOp}}, [&] {
            TImplementoCIOT i;
            i.Placa = PlacaLimpa(Texto(q, "PLACA"));
            i.UF = Texto(q, "UF").trimmed();
            i.Renavam = Texto(q, "RENAVAM").trimmed();
            i.RNTRC = Texto(q, "RNTRC").trimmed();
            i.Eixos = static_cast<int>(Inteiro(q, "EIXOS"));
            i.IdFrota = Inteiro(q, "ID_FROTA");
            r.Implementos.append(i);
        });
    PercorrerLinhas(
        q,
        QStringLiteral("select PAPEL, DOCUMENTO, NOME, CNH from TBCIOT_PARTE where ID_OPERACAO = "
                       ":ID and PAPEL in ('MOTORISTA', 'CONTRATANTE_ADICIONAL') order by "
                       "SEQUENCIA"),
        {{"ID", idOp}}, [&] {
            // The else branch relies on the role list in the where clause: a third role added
            // there would end up among the additional contractors.
            if (Texto(q, "PAPEL") == u"MOTORISTA") {
                r.Motoristas.append({NormalizarDocumentoCIOT(Texto(q, "DOCUMENTO")),
                                     Texto(q, "NOME").trimmed(), Texto(q, "CNH").trimmed()});
            } else {
                r.ContratantesAdicionais.append(Texto(q, "DOCUMENTO").trimmed());
            }
        });
    PercorrerLinhas(
        q,
        QStringLiteral("select TIPO, IDENTIFICADOR from TBCIOT_DOCUMENTO where ID_OPERACAO = :ID "
                       "and TIPO in ('NFE', 'CTE') order by SEQUENCIA"),
        {{"ID", idOp}}, [&] {
            TDocumentoViagemCIOT d;
            d.Tipo = Texto(q, "TIPO").trimmed();
            d.Chave = Texto(q, "IDENTIFICADOR").trimmed();
            r.Documentos.append(d);
        });
    // The wide select brought only the value of payment row 1. With three instalments of 500.00
    // that is 500.00, while the payment is 1500.00, so the total replaces it once the instalments
    // are read.
    if (r.PagamentoAPrazo) {
        PercorrerLinhas(
            q,
            QStringLiteral("select VENCIMENTO, VALOR from TBCIOT_PAGAMENTO where ID_OPERACAO = "
                           ":ID and CONDICAO = 'PRAZO' order by PARCELA, SEQUENCIA"),
            {{"ID", idOp}}, [&] {
                r.Parcelas.append({Data(q, "VENCIMENTO"), Valor(q, "VALOR")});
            });
        r.ValorPagamento = SomarParcelasCIOT(r.Parcelas);
    }
    q.Close();
    // The select above brings only type and key; names and addresses are read again from each
    // document's XML on every load.
    CompletarPartesDocumentosCIOT(conexao, r.Documentos);
    return r;
}

// Only keeps the definition; no connection is opened until a method needs one.
TRepositorioCIOT::TRepositorioCIOT(const QString& definicao) : definicao_(definicao) {}

TRascunhoCIOT TRepositorioCIOT::Buscar(std::int64_t id) {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    return BuscarOperacaoCIOT(*conexao, id);
}

// Builds a draft from a manifest, or returns the stored operation when one is in progress. The
// draft is only in memory: nothing is saved here. The manifest must have modality 0, situation 'A'
// and a blank XML_CHAVE, otherwise the call is refused.
TRascunhoCIOT TRepositorioCIOT::PrepararDoMDFe(int numero, int serie) {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    const QVariant n(numero), s(serie);
    // The weight is brought to kilograms: unit 1 is taken as it is, unit 2 is multiplied by 1000
    // (12.5 becomes 12500), and any other unit gives null. Origin and destination are filled only
    // when the manifest has exactly one loading or unloading place; with several, the choice is
    // left open.
    Abrir(q,
          QStringLiteral(
              "select M.VEICULO_PLACA, M.DATAHORA_INICIO_VIAGEM, M.PRODPRED_XPROD, "
              "M.PRODPRED_NCM, M.PRODPRED_CEP_CARR, M.PRODPRED_CEP_DESC,\r\n"
              "  case M.TOTF_COD_UNIDADE when 1 then M.TOTF_PES_BRUTO when 2 then "
              "M.TOTF_PES_BRUTO * 1000 end as PESO_KG,\r\n"
              "  iif((select count(*) from TBMDFE_LOCAL_CARREGAMENTO L where L.ID_MDFE = "
              "M.ID_MDFE and L.ID_SERIE = M.ID_SERIE) = 1,\r\n"
              "    (select max(L.ID_MUNICIPIO) from TBMDFE_LOCAL_CARREGAMENTO L where L.ID_MDFE = "
              "M.ID_MDFE and L.ID_SERIE = M.ID_SERIE), null) as ORIGEM,\r\n"
              "  iif((select count(*) from TBMDFE_LOCAL_DESCARREGAMENTO L where L.ID_MDFE = "
              "M.ID_MDFE and L.ID_SERIE = M.ID_SERIE) = 1,\r\n"
              "    (select max(L.ID_CIDADES_IBGE) from TBMDFE_LOCAL_DESCARREGAMENTO L where "
              "L.ID_MDFE = M.ID_MDFE and L.ID_SERIE = M.ID_SERIE), null) as DESTINO,\r\n"
              "  (select sum(P.VALOR) from TBMDFE_VALEPEDAGIO P where P.ID_MDFE = M.ID_MDFE and "
              "P.ID_SERIE = M.ID_SERIE) as VALE_PEDAGIO\r\n"
              "from TBMDFE M\r\n"
              "where M.ID_MDFE = :NUMERO and M.ID_SERIE = :SERIE and M.ID_MODALIDADE = 0 and "
              "M.ID_SITUACAO = 'A' and nullif(trim(M.XML_CHAVE), '') is null"),
          {{"NUMERO", n}, {"SERIE", s}});
    if (q.Eof()) {
        throw ERecusa(
            QStringLiteral("Salve um MDF-e rodoviário em aberto antes de preparar a operação."));
    }
    TRascunhoCIOT r;
    r.NumeroOrigem = numero;
    r.SerieOrigem = serie;
    r.ProdutoPredominanteOrigem = Texto(q, "PRODPRED_XPROD").trimmed();
    r.Placa = Texto(q, "VEICULO_PLACA").trimmed();
    r.Inicio = Data(q, "DATAHORA_INICIO_VIAGEM");
    r.MunicipioOrigem = static_cast<int>(Inteiro(q, "ORIGEM"));
    r.MunicipioDestino = static_cast<int>(Inteiro(q, "DESTINO"));
    // Postal codes are kept without the hyphen: "12345-678" becomes "12345678".
    r.CEPOrigem = Texto(q, "PRODPRED_CEP_CARR").trimmed().remove(u'-');
    r.CEPDestino = Texto(q, "PRODPRED_CEP_DESC").trimmed().remove(u'-');
    r.NCM = Texto(q, "PRODPRED_NCM").trimmed();
    r.Peso = Valor(q, "PESO_KG");
    r.ValePedagio = Valor(q, "VALE_PEDAGIO");
    q.Close();

    // Checked after the manifest itself, so a manifest that is no longer open is refused even if
    // it has an operation in progress. When one is found, the values read so far are dropped in
    // favour of the stored ones.
    const std::int64_t andamento = OperacaoCIOTEmAndamento(*conexao, numero, serie);
    if (andamento > 0)
        return BuscarOperacaoCIOT(*conexao, andamento);

    // Only collected here; they are applied to the draft at the end, once its other data is in
    // place.
    QStringList contratantes;
    PercorrerLinhas(
        q,
        QStringLiteral("select distinct CNPJ from TBMDFE_CONTRATANTES where ID_MDFE = :NUMERO "
                       "and ID_SERIE = :SERIE order by CNPJ"),
        {{"NUMERO", n}, {"SERIE", s}}, [&] { contratantes.append(Texto(q, "CNPJ")); });
    PercorrerLinhas(
        q,
        QStringLiteral("select PLACA, UF, RENAVAN from TBMDFE_REBOQUE where ID_MDFE = :NUMERO "
                       "and ID_SERIE = :SERIE order by PLACA"),
        {{"NUMERO", n}, {"SERIE", s}}, [&] {
            // This select has no RNTRC, axle count or fleet id, so those fields keep their
            // defaults. The column is spelled RENAVAN in this table and RENAVAM in TBCIOT_VEICULO.
            TImplementoCIOT i;
            i.Placa = PlacaLimpa(Texto(q, "PLACA"));
            i.UF = Texto(q, "UF");
            i.Renavam = Texto(q, "RENAVAN");
            r.Implementos.append(i);
        });
    PercorrerLinhas(
        q,
        QStringLiteral("select ID_CPF, NOME from TBMDFE_CONDUTORES where ID_MDFE = :NUMERO and "
                       "ID_SERIE = :SERIE order by ID_CPF"),
        {{"NUMERO", n}, {"SERIE", s}}, [&] {
            // The manifest select brings no CNH, so the third value is empty, whereas a stored
            // operation supplies it.
            r.Motoristas.append({NormalizarDocumentoCIOT(Texto(q, "ID_CPF")),
                                 Texto(q, "NOME").trimmed(), QString()});
        });
    // The type literals match those stored in TBCIOT_DOCUMENTO, so both ways of building a draft
    // give the same kind of entry. Sorting by position is needed because the union mixes two
    // tables; it puts CTE before NFE, then orders by key.
    PercorrerLinhas(
        q,
        QStringLiteral("select 'CTE' as TIPO, ID_CHAVE from TBMDFE_CTE where ID_MDFE = :NUMERO "
                       "and ID_SERIE = :SERIE\r\nunion all\r\nselect 'NFE', ID_CHAVE from "
                       "TBMDFE_NFE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE\r\n"
                       "order by 1, 2"),
        {{"NUMERO", n}, {"SERIE", s}}, [&] {
            TDocumentoViagemCIOT d;
            d.Tipo = Texto(q, "TIPO").trimmed();
            d.Chave = Texto(q, "ID_CHAVE").trimmed();
            r.Documentos.append(d);
        });
    q.Close();
    CompletarPartesDocumentosCIOT(*conexao, r.Documentos);
    AplicarContratantesCIOT(r, contratantes);
    return r;
}

// A row in TBCIOT_RESERVA is itself the sign of a pending attempt; its contents are not looked at.
bool TRepositorioCIOT::TemTentativaPendente(std::int64_t id) {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    Abrir(q, QStringLiteral("select 1 from TBCIOT_RESERVA where ID_OPERACAO = :ID"),
          {{"ID", QVariant::fromValue<qint64>(id)}});
    return !q.Eof();
}

namespace {

// Shared by ManifestosVinculados, which reads the columns by name, and CarregarHistorico, which
// copies the whole result, so a change of columns affects both. The exists returns a manifest once
// however many link rows it has.
const QString kSqlManifestosVinculados = QStringLiteral(
    "select M.ID_MDFE, M.ID_SERIE, M.ID_SITUACAO from TBMDFE M\r\n"
    "where exists (select 1 from TBMDFE_CIOT L join TBCIOT_OPERACAO O on O.ID_OPERACAO = "
    "L.ID_OPERACAO_CIOT\r\n"
    "  join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG and C.ID_EMPRESA = 1\r\n"
    "  where L.ID_MDFE = M.ID_MDFE and L.ID_SERIE = M.ID_SERIE and L.ID_OPERACAO_CIOT = :ID)\r\n"
    "order by M.ID_SERIE, M.ID_MDFE");

}  // namespace

// An unknown id and an operation without manifests both give an empty list; unlike
// BuscarOperacaoCIOT, this does not refuse.
QList<TManifestoVinculadoCIOT> TRepositorioCIOT::ManifestosVinculados(std::int64_t id) {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    Abrir(q, kSqlManifestosVinculados, {{"ID", QVariant::fromValue<qint64>(id)}});
    QList<TManifestoVinculadoCIOT> lista;
    while (!q.Eof()) {
        lista.append({static_cast<int>(Inteiro(q, "ID_MDFE")),
                      static_cast<int>(Inteiro(q, "ID_SERIE")), Texto(q, "ID_SITUACAO")});
        q.Next();
    }
    return lista;
}

// Returns the summary and fills both tables from three selects inside one transaction. An
// operation that is not found is refused before either table is touched; a later failure can leave
// eventos already replaced, so after an exception the tables should not be used.
TResumoHistoricoCIOT TRepositorioCIOT::CarregarHistorico(std::int64_t id, MemoryTable& eventos,
                                                         MemoryTable& manifestos) {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    platform::db::TransactionOptions opcoes;
    // Under a snapshot the three selects see the same committed state. Without it, an event
    // committed between them could appear in the list while the summary still showed the earlier
    // situation.
    opcoes.isolation = platform::db::Isolation::Snapshot;
    opcoes.readOnly = true;
    opcoes.wait = false;
    conexao->StartTransaction(opcoes);
    try {
        // Declared inside the try block so that it is destroyed before the handler rolls back.
        Query q(*conexao);
        const QVariant idOp = QVariant::fromValue<qint64>(id);
        Abrir(q,
              QStringLiteral("select O.CIOT, O.VERIFICADOR, O.SITUACAO, C.CANAL, C.AMBIENTE from "
                             "TBCIOT_OPERACAO O\r\njoin TBCIOT_CONFIG C on C.ID_CONFIG = "
                             "O.ID_CONFIG and C.ID_EMPRESA = 1\r\nwhere O.ID_OPERACAO = :ID"),
              {{"ID", idOp}});
        if (q.Eof()) {
            throw ERecusa(QStringLiteral("Operação não localizada para consultar o histórico."));
        }
        // Copied out now because q is reused for the events. The order of the values must follow
        // the order of the fields in TResumoHistoricoCIOT.
        TResumoHistoricoCIOT resumo{Texto(q, "CIOT").trimmed(), Texto(q, "VERIFICADOR").trimmed(),
                                    Texto(q, "SITUACAO"), Texto(q, "CANAL"), Texto(q, "AMBIENTE")};
        Abrir(q,
              QStringLiteral("select ID_EVENTO, ACAO, ESTADO, CRIADO_EM, CONCLUIDO_EM, "
                             "ID_TENTATIVA_ORIGEM, PROTOCOLO, CODIGO_RETORNO, MENSAGEM_RETORNO\r\n"
                             "from TBCIOT_EVENTO where ID_OPERACAO = :ID order by ID_EVENTO desc"),
              {{"ID", idOp}});
        PreencherMemoria(q, eventos);
        Abrir(q, kSqlManifestosVinculados, {{"ID", idOp}});
        PreencherMemoria(q, manifestos);
        q.Close();
        // Nothing was written; the commit only ends the transaction, after the query has been
        // closed.
        conexao->Commit();
        return resumo;
    } catch (...) {
        // If the failure came after the transaction had ended, there is nothing to roll back. The
        // original exception then goes on to the caller.
        if (conexao->InTransaction())
            conexao->Rollback();
        throw;
    }
}

void TRepositorioCIOT::Listar(MemoryTable& cache) {
    // ESTADO_TENTATIVA is null for an operation without a reservation. As a subquery used as a
    // value it may return one row at most, so the list depends on there being no more than one
    // reservation per operation.
    ListarEmMemoria(
        definicao_,
        QStringLiteral(
            "select O.ID_OPERACAO, O.MODALIDADE, O.SITUACAO, O.CIOT, C.CANAL, C.AMBIENTE, "
            "O.MDFE_ORIGEM, O.SERIE_ORIGEM, O.CRIADO_EM,\r\n"
            "  (select E.ESTADO from TBCIOT_RESERVA R join TBCIOT_EVENTO E on E.ID_EVENTO = "
            "R.ID_EVENTO where R.ID_OPERACAO = O.ID_OPERACAO) as ESTADO_TENTATIVA,\r\n"
            "  C.REF_CREDENCIAL\r\n"
            "from TBCIOT_OPERACAO O\r\n"
            "join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG and C.ID_EMPRESA = 1\r\n"
            "order by O.ID_OPERACAO desc"),
        cache);
}

void TRepositorioCIOT::ListarConfiguracoes(MemoryTable& cache) {
    // Without the coalesce, a null ESCOPO_CONTA would make the whole DESCRICAO null, since joining
    // text with null gives null in SQL.
    ListarEmMemoria(
        definicao_,
        QStringLiteral(
            "select ID_CONFIG, CANAL, AMBIENTE, REF_CREDENCIAL,\r\n"
            "  CANAL || ' / ' || AMBIENTE || ' / ' || coalesce(ESCOPO_CONTA, '') as DESCRICAO\r\n"
            "from TBCIOT_CONFIG where ID_EMPRESA = 1 and ATIVA = 'S'\r\n"
            "order by CANAL, AMBIENTE, ESCOPO_CONTA"),
        cache);
}

void TRepositorioCIOT::ListarMunicipios(MemoryTable& cache) {
    // Several city rows may share one code; the grouping gives one line per code and min picks the
    // first name in sort order. Only seven-digit codes pass, and rows with a blank name or state
    // are left out. The "order by 2" sorts by the text shown, not by the code.
    ListarEmMemoria(
        definicao_,
        QStringLiteral(
            "select CID_CODIBGE as IBGE,\r\n"
            "  cast(substring(min(trim(CID_DESCRICAO) || ' / ' || trim(CID_UF)) from 1 for 120) "
            "as varchar(120)) as MUNICIPIO\r\n"
            "from TBCIDADE\r\n"
            "where CID_CODIBGE between 1000000 and 9999999 and trim(CID_DESCRICAO) <> '' and "
            "trim(CID_UF) <> ''\r\n"
            "group by CID_CODIBGE\r\n"
            "order by 2"),
        cache);
}

// Finds the RNTRC registered for a vehicle under a given carrier. The result is empty unless both
// inputs are well formed, exactly one registration matches and its number has eight digits.
QString TRepositorioCIOT::BuscarRNTRCContratado(const QString& documento, const QString& placa) {
    const QString doc = NormalizarDocumentoCIOT(documento);
    const QString p = PlacaLimpa(placa);
    // The plate pattern takes both layouts, such as ABC1234 and ABC1D23. A mismatch returns before
    // any connection is opened.
    if (!CasaPadraoCIOT(doc, kPadraoDocumento) ||
        !CasaPadraoCIOT(p, QStringLiteral("[A-Z]{3}[0-9][A-Z0-9][0-9]{2}"))) {
        return {};
    }
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    // Two registrations count as ambiguous even when they carry the same number, because the
    // select does not remove duplicates.
    Abrir(q,
          QStringLiteral("select first 2 trim(V.TCAR_RNTC) as RNTRC from TBTRANSPCARRO V\r\n"
                         "join TBTRANSPORTADORA T on T.TRA_IDTRANSPORTADORA = "
                         "V.TCAR_IDTRANSPORTADORA\r\n"
                         "where upper(replace(trim(V.TCAR_PLACA), '-', '')) = :PLACA and ") +
              kDocumentoCadastro.arg(QStringLiteral("T.TRA_CNPJCPF")) +
              QStringLiteral(" = :DOCUMENTO"),
          {{"PLACA", p}, {"DOCUMENTO", doc}});
    QStringList achados;
    while (!q.Eof()) {
        achados.append(Texto(q, "RNTRC"));
        q.Next();
    }
    if (achados.size() == 1 && CasaPadraoCIOT(achados.first(), QStringLiteral("[0-9]{8}")))
        return achados.first();
    return {};
}

// Expects a document that is already normalised: unlike BuscarRNTRCContratado, it neither strips
// punctuation nor changes case, so a punctuated one gives an empty contact. Only clients with
// situation 'L' are considered, and two matches also give an empty contact.
TContatoFavorecidoCIOT TRepositorioCIOT::BuscarContatoFavorecido(const QString& documento) {
    TContatoFavorecidoCIOT contato;
    if (!CasaPadraoCIOT(documento, kPadraoDocumento))
        return contato;
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    Abrir(q,
          QStringLiteral("select first 2 CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDERECO, "
                         "CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCEP from TBCLIENTE\r\n"
                         "where CLI_SITUACAO = 'L' and ") +
              kDocumentoCadastro.arg(QStringLiteral("CLI_CNPJCPF")) +
              QStringLiteral(" = :DOCUMENTO\r\norder by CLI_IDCLIENTE"),
          {{"DOCUMENTO", documento}});
    if (q.Eof())
        return contato;
    // Kept in a variable because the query moves on and is then reused for the phone numbers.
    const qint64 cliente = Inteiro(q, "CLI_IDCLIENTE");
    // Filled apart from contato, which stays empty and is what gets returned if a second client
    // turns up.
    TContatoFavorecidoCIOT achado;
    achado.Nome = Texto(q, "CLI_RAZAOSOCIAL").trimmed();
    achado.Logradouro = Texto(q, "CLI_ENDERECO").trimmed();
    achado.Numero = Texto(q, "CLI_ENDNUMERO").trimmed();
    achado.Bairro = Texto(q, "CLI_ENDBAIRRO").trimmed();
    achado.CEP = Texto(q, "CLI_ENDCEP").remove(QRegularExpression(QStringLiteral("[^0-9]")));
    q.Next();
    if (!q.Eof())
        return contato;
    Abrir(q,
          QStringLiteral("select CLIF_FONE from TBCLIFONE where CLIF_IDCLIENTE = :CLIENTE and "
                         "CLIF_TIPO in ('C', 'R') order by CLIF_TIPO, CLIF_FONE"),
          {{"CLIENTE", cliente}});
    while (!q.Eof()) {
        const QString digitos =
            Texto(q, "CLIF_FONE").remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // Takes the first number with exactly ten digits, type 'C' before 'R': "(00) 1234-5678"
        // gives DDD "00" and Telefone "12345678". Numbers of any other length are passed over, and
        // if none fits the contact is returned without a phone.
        if (digitos.size() == 10) {
            achado.DDD = digitos.left(2);
            achado.Telefone = digitos.mid(2);
            break;
        }
        q.Next();
    }
    return achado;
}

}  // namespace transport

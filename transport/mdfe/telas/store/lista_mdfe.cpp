/*
 * Runs the database reads behind the manifest list and writes the XMLs of listed rows to disk. The
 * two reads each open a connection from the definition given and drop it on return, so they share
 * no state. The list load fills a memory table; the export works from that table alone, by row
 * position and column name, without going back to the database. The detail read stands apart and
 * takes one manifest by number and series.
 */
#include "transport/mdfe/telas/store/lista_mdfe.h"

#include "transport/mdfe/telas/core/regras_lista_mdfe.h"

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <filesystem>
#include <fstream>

namespace transport {

namespace {

// Has no where or order by of its own: the caller appends both. The export looks up XML_CHAVE,
// XML_STRING_PROTOCOLO, ID_MDFE and ID_SITUACAO by name, so they must stay selected. A code
// outside the case gives a null SITUACAO.
const char* const kSqlLista =
    "select ID_MDFE, ID_SERIE, ID_SITUACAO, ID_TIPO_EMITENTE, DATAHORA_EMISSAO, XML_CHAVE, "
    "XML_STRING, XML_PROTOCOLO, XML_PROCOCOLO_DATAHORA, XML_STRING_PROTOCOLO, "
    "XML_CANC_PROTOCOLO, trim(case ID_SITUACAO when 'E' then 'Autorizado' when 'C' then "
    "'Cancelado' "
    "when 'D' then 'Denegado' when 'A' then 'Aberto' when 'F' then 'Encerrado' end) as SITUACAO "
    "from TBMDFE";

}  // namespace

void CarregarListaMDFe(platform::db::MemoryTable& Lista, int Numero, const QDateTime& Inicio,
                       const QDateTime& Fim, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::Query consulta(*conexao);
    const QString base = QString::fromLatin1(kSqlLista);
    if (Numero > 0)
        consulta.Open(base + QStringLiteral(" where ID_MDFE = :NUMERO order by ID_MDFE desc"),
                      {Numero});
    else
        consulta.Open(base + QStringLiteral(" where DATAHORA_EMISSAO >= :INI and "
                                            "DATAHORA_EMISSAO < :FIM order by ID_MDFE desc"),
                      {Inicio, Fim});
    // The query is already open here, so an error while opening it leaves the rows of Lista as
    // they were.
    Lista.Close();
    Lista.CopyFrom(consulta);
    Lista.Open();
    consulta.Close();
}

// Narrows step by step: places of the manifest, documents of the first place, units of the first
// document. A step that finds nothing ends there and the later counts keep their 0.
TDetalhesListaMDFe LerDetalhesListaMDFe(int Numero, int Serie, const QString& Definicao) {
    TDetalhesListaMDFe d;
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::Connection& c = *conexao;
    d.Descarregamentos =
        c.ExecScalar(QStringLiteral("select count(*) from TBMDFE_LOCAL_DESCARREGAMENTO where "
                                    "ID_MDFE = ? and ID_SERIE = ?"),
                     {Numero, Serie})
            .toInt();
    if (d.Descarregamentos == 0)
        return d;
    // The order by makes "first" definite: lowest state, then lowest city code.
    const QVariant ibge =
        c.ExecScalar(QStringLiteral("select first 1 ID_CIDADES_IBGE from "
                                    "TBMDFE_LOCAL_DESCARREGAMENTO where ID_MDFE = ? and ID_SERIE "
                                    "= ? order by ID_CIDADES_UF, ID_CIDADES_IBGE"),
                     {Numero, Serie});
    // Table names cannot be bound as parameters, so they are spliced in from the literals below;
    // the values are bound.
    const auto contar = [&](const char* tabela, const char* unidades, int& documentos,
                            int& unidadesDoPrimeiro) {
        documentos = c.ExecScalar(QStringLiteral("select count(*) from %1 where ID_MDFE = ? and "
                                                 "ID_SERIE = ? and ID_CIDADES_IBGE = ?")
                                      .arg(QLatin1String(tabela)),
                                  {Numero, Serie, ibge})
                         .toInt();
        if (documentos == 0)
            return;
        // The markers are positional, so number and series are bound twice, for U and then for D.
        // With 3 CT-e in the place and 2 units under the lowest ID_CHAVE, CTeLocal is 3 and
        // UnidadesCTe is 2.
        unidadesDoPrimeiro =
            c.ExecScalar(QStringLiteral("select count(*) from %1 U where U.ID_MDFE = ? and "
                                        "U.ID_SERIE = ? and U.ID_CHAVE = (select first 1 "
                                        "D.ID_CHAVE from %2 D where D.ID_MDFE = ? and D.ID_SERIE "
                                        "= ? and D.ID_CIDADES_IBGE = ? order by D.ID_CHAVE)")
                             .arg(QLatin1String(unidades), QLatin1String(tabela)),
                         {Numero, Serie, Numero, Serie, ibge})
                .toInt();
    };
    contar("TBMDFE_CTE", "TBMDFE_CTE_UNIDTRANS", d.CTeLocal, d.UnidadesCTe);
    contar("TBMDFE_NFE", "TBMDFE_NFE_UNIDTRANS", d.NFeLocal, d.UnidadesNFe);
    return d;
}

QStringList SalvarXMLsListaMDFe(const platform::db::MemoryTable& Lista,
                                const QVector<int>& Posicoes, const QString& Pasta) {
    QStringList semXML;
    const int campoChave = Lista.FieldIndex(QStringLiteral("XML_CHAVE"));
    const int campoXML = Lista.FieldIndex(QStringLiteral("XML_STRING_PROTOCOLO"));
    const int campoNumero = Lista.FieldIndex(QStringLiteral("ID_MDFE"));
    const int campoSituacao = Lista.FieldIndex(QStringLiteral("ID_SITUACAO"));
    for (const int posicao : Posicoes) {
        const QString situacao = Lista.ValueAt(posicao, campoSituacao).toString().trimmed();
        const QVariant v = Lista.ValueAt(posicao, campoXML);
        // Bytes are written exactly as stored; text is encoded as UTF-8.
        const QByteArray xml =
            v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        const QString nome = NomeArquivoXMLMDFe(Lista.ValueAt(posicao, campoChave).toString());
        // Only an authorised (or closed) manifest has the file the authority confirmed.
        if (xml.trimmed().isEmpty() || nome.isEmpty() ||
            (situacao != QLatin1String("E") && situacao != QLatin1String("F") &&
             situacao != QLatin1String("C"))) {
            // An open 'A' or denied 'D' row ends here even when it has XML, as does a row whose
            // key gives no file name.
            semXML.append(Lista.ValueAt(posicao, campoNumero).toString());
            continue;
        }
        // Going through UTF-16 keeps accented folder names intact whatever the narrow encoding of
        // the platform.
        const std::filesystem::path caminho =
            std::filesystem::path(Pasta.toStdU16String()) / nome.toStdU16String();
        std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
        arquivo.write(xml.constData(), xml.size());
        arquivo.put('\n');
        // Closing flushes the buffer, so a full disk may show only now. The test after it also
        // covers a failed open or write.
        arquivo.close();
        if (!arquivo)
            throw platform::base::EErro(QString::fromUtf8("Não foi possível gravar o arquivo %1.")
                                            .arg(QString::fromStdU16String(caminho.u16string())));
    }
    return semXML;
}

}  // namespace transport

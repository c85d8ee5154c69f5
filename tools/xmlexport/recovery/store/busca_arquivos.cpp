/*
 * Completes NFC-e rows that lack a protocol with the authorised XML found in a folder.
 * BuscarXMLemArquivos reads the period's candidate coupons into memory, indexes the folder once
 * and takes each coupon through a chain of checks: stored XML, file lookup by name, file contents,
 * optional total, SEFAZ confirmation. A row that fails a check is reported on the screen log and
 * left as it was; one that passes is updated by an audited correction. A protocol SEFAZ does not
 * confirm ends the whole search with an exception, leaving earlier updates to the calls that made
 * them.
 */
#include "tools/xmlexport/recovery/store/busca_arquivos.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/currency.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/utilitarios.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/consistency/store/correcao_auditada.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace tools::xmlexport {

namespace {

namespace fs = std::filesystem;
using platform::base::Currency;
using platform::db::Query;

// Collects regular files depth first, in name order within each folder. Errors are not raised: a
// folder that cannot be read contributes the entries obtained before the failure, possibly none.
void Listar(const fs::path& pasta, std::vector<TIndiceArquivos::Arquivo>& saida, int nivel) {
    // The root is level 0, so folders nested deeper than 64 levels are ignored and the recursion
    // stays bounded.
    if (nivel > 64) {
        return;
    }
    std::error_code erro;
    std::vector<fs::directory_entry> entradas;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        entradas.push_back(*it);
    }
    // Directory order is unspecified, and the searches return their first match. Sorting makes
    // that match the same on each run over the same files.
    std::sort(entradas.begin(), entradas.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) {
                  return a.path().filename().native() < b.path().filename().native();
              });
    for (const fs::directory_entry& e : entradas) {
        std::error_code ec;
        // Links are skipped, which keeps the walk inside the chosen folder and out of cycles; so
        // is an entry whose status cannot be read.
        if (e.is_symlink(ec) || ec) {
            continue;
        }
        if (e.is_directory(ec)) {
            Listar(e.path(), saida, nivel + 1);
        } else if (e.is_regular_file(ec)) {
            const QString nome = QString::fromStdString(e.path().filename().string());
            saida.push_back(
                {QString::fromStdString(e.path().string()), nome, SomenteNumeros(nome)});
        }
    }
}

// QString::number writes a dot in any locale; it is exchanged for the configured separator, so
// 25.9 becomes 25,90 where that is a comma.
QString Duas(double v) {
    QString t = QString::number(v, 'f', 2);
    return t.replace(QLatin1Char('.'), platform::base::FormatSettings().DecimalSeparator);
}

}  // namespace

// A blank path, a missing folder, a plain file or a link as root leaves the index empty, and the
// searches then find nothing.
TIndiceArquivos::TIndiceArquivos(const QString& pasta) {
    if (pasta.trimmed().isEmpty()) {
        return;
    }
    const fs::path raiz(pasta.trimmed().toStdString());
    std::error_code erro;
    if (fs::is_symlink(raiz, erro) || !fs::is_directory(raiz, erro)) {
        return;
    }
    Listar(raiz, arquivos_, 0);
}

// The number may appear anywhere in the file name, so the series narrows the match. The result is
// still just a candidate: the caller compares the number, series and issuer inside the file before
// using it. Returns an empty string when nothing fits.
QString ProcurarArquivoPorNumero(const TIndiceArquivos& indice, const QString& numero, int serie) {
    for (const auto& a : indice.Arquivos()) {
        if (!a.Nome.contains(numero) || a.Nome.contains(QStringLiteral("-proc"))) {
            continue;
        }
        // An access key has the series in its digits 23 to 25, so a name with fewer digits cannot
        // supply it.
        if (a.Digitos.size() < 25) {
            continue;
        }
        bool ok = false;
        // The digits are counted from the start of the name, which assumes that the key comes
        // before any other digits. Series 001 converts to 1 and matches the integer from the
        // database.
        const int s = a.Digitos.mid(22, 3).trimmed().toInt(&ok);
        if (ok && s == serie) {
            return a.Caminho;
        }
    }
    return {};
}

// Needs the digits of the name to be exactly the key: one extra digit elsewhere in the name
// prevents the match.
QString ProcurarArquivoPorChave(const TIndiceArquivos& indice, const QString& chave) {
    for (const auto& a : indice.Arquivos()) {
        if (a.Digitos == chave) {
            return a.Caminho;
        }
    }
    return {};
}

// Does nothing unless both NFC-e processing and the search for notes without protocol are switched
// on. The required columns are checked before the first message or query.
void BuscarXMLemArquivos(TContextoRoteiro& contexto, const QString& pasta) {
    TEstadoExecucao& estado = contexto.Estado;
    const TOpcoesProcessamento& o = estado.Opcoes;
    if (!o.NFCe || !o.ConsultarSemProtocolo) {
        return;
    }
    platform::db::Connection& c = contexto.Conexao;
    ExigirCampos(c, QStringLiteral("VW_CUPOMFISCAL"),
                 {"CUF_IDCPFISCAL", "DFE_NUMERO", "DFE_SERIE", "CUF_CANCELADO", "DFE_XML",
                  "DFE_CHAVE", "CUF_VLRDESCONTO", "DFE_MODELO", "CUF_DTEMISSAO"});
    ExigirCampos(c, QStringLiteral("VW_CUPOMFISCAL_ITEM"),
                 {"CFI_CUPOMIDCPFISCAL", "CFI_QUANTIDADE", "CFI_VLRUNITARIO", "CFI_VLRDESCONTO"});
    TLogTela& log = contexto.Log;
    log.AdicionarLog(QString(), true);
    log.AdicionarLog(QStringLiteral("Busca de arquivos XML"));
    // Keeps the values as read (chaveLida, xml) for the update's condition, beside the trimmed key
    // used in searches and messages.
    struct Linha {
        qint64 id;
        QVariant numero, serie;
        QVariant xml;
        QVariant chaveLida;
        QString chave;
        double total;
    };
    std::vector<Linha> linhas;
    {
        Query q(c);
        q.SetTimeoutMs(30000);
        // The items' sum in a sub-select: a text column cannot be grouped on.
        q.SetSQL(QStringLiteral(
                     "SELECT V.CUF_IDCPFISCAL, V.DFE_NUMERO, V.DFE_SERIE, V.CUF_CANCELADO, "
                     "V.DFE_XML, V.DFE_CHAVE, V.CUF_VLRDESCONTO, (SELECT SUM((I.CFI_QUANTIDADE * "
                     "I.CFI_VLRUNITARIO) - I.CFI_VLRDESCONTO) FROM VW_CUPOMFISCAL_ITEM I WHERE "
                     "I.CFI_CUPOMIDCPFISCAL = V.CUF_IDCPFISCAL AND I.CFI_CANCELADO = 'N') AS "
                     "CUF_VLRTOTAL FROM VW_CUPOMFISCAL V WHERE V.DFE_MODELO = 65 AND "
                     "V.CUF_IDCPFISCAL IN (SELECT CUF_IDCPFISCAL FROM TBCUPOMFISCAL WHERE "
                     "CUF_CANCELADO IN ('N','S')) AND V.CUF_CANCELADO = 'N' AND EXISTS (SELECT 1 "
                     "FROM VW_CUPOMFISCAL_ITEM I WHERE I.CFI_CUPOMIDCPFISCAL = V.CUF_IDCPFISCAL "
                     "AND I.CFI_CANCELADO = 'N') AND CAST(V.CUF_DTEMISSAO AS DATE) BETWEEN "
                     ":INICIAL AND :FINAL") +
                 (o.ConsiderarZerados
                      ? QString()
                      : QStringLiteral(" AND V.DFE_NUMERO > 0 AND V.DFE_SERIE > 0")) +
                 QStringLiteral(" ORDER BY V.CUF_IDCPFISCAL"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(o.DataInicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(o.DataFinal);
        for (q.Open(); !q.Eof(); q.Next()) {
            // Fields are taken by position, so this depends on the column order of the SELECT. A
            // null XML stays null instead of becoming empty bytes, and a null sum counts as zero.
            linhas.push_back({q.Fields(0).AsLargeInt(), q.Fields(1).Value(), q.Fields(2).Value(),
                              q.Fields(4).IsNull() ? QVariant() : QVariant(q.Fields(4).AsBytes()),
                              q.Fields(5).Value(), q.Fields(5).AsString().trimmed(),
                              q.Fields(7).IsNull() ? 0.0 : q.Fields(7).AsFloat()});
        }
        // The rows are already in memory, so the query is closed before the updates to the same
        // table begin.
        q.Close();
    }
    // Scanned once for all rows: a file added to the folder during the run is not seen.
    const TIndiceArquivos indice(pasta);
    dfe::nfe::TFxNFe leitor;
    int localizados = 0, posicao = 0;
    for (const Linha& l : linhas) {
        ++posicao;
        // The position has already advanced, so skipped rows still count in the progress of the
        // next one shown.
        if (estado.IdsNaoFiscais.contains(l.id)) {
            continue;
        }
        log.AvancarProgresso(QStringLiteral("Buscando arquivos XML"), int(linhas.size()), posicao);
        // Turned off when the row already has a protocol or has been updated, so the screen shows
        // the rows left unresolved.
        bool mostrar = true;
        // Null becomes 0, which later selects the search by key.
        const qint64 numero = l.numero.isNull() ? 0 : l.numero.toLongLong();
        const int serie = l.serie.isNull() ? 0 : l.serie.toInt();
        // Number 12 and series 1 appear as 000000012 and 001.
        const QString cabecalho = QStringLiteral("Processando - NFCE: %1 Série: %2 Chave: %3")
                                      .arg(numero, 9, 10, QLatin1Char('0'))
                                      .arg(serie, 3, 10, QLatin1Char('0'))
                                      .arg(l.chave);
        QStringList detalhes;
        RegistrarLog(QStringLiteral("BUSCA_ARQUIVO"), cabecalho);
        detalhes << QStringLiteral("Carregando XML do banco de dados...");
        // Each return ends the work on this row but still reaches the display of its details
        // below.
        [&] {
            leitor.NotasFiscais().Clear();
            try {
                const QString texto = QString::fromUtf8(l.xml.toByteArray()).trimmed();
                // Empty and oversized texts are not loaded; with those that fail to parse, they
                // all end as a count of zero.
                if (!texto.isEmpty() && texto.size() <= kTamanhoMaximoXML) {
                    leitor.NotasFiscais().LoadFromString(texto, false);
                }
            } catch (const std::exception&) {
                leitor.NotasFiscais().Clear();
            }
            if (leitor.NotasFiscais().Count() == 0) {
                detalhes << QStringLiteral("Não foi possivel carregar o XML do banco de dados: ") +
                                l.chave;
                return;
            }
            // A protocol already in the stored XML means there is nothing to import, whatever the
            // protocol column says.
            if (!leitor.NotasFiscais().Items(0).NFe().procNFe.nProt.trimmed().isEmpty()) {
                mostrar = false;
                detalhes << QStringLiteral("Nota já possui protocolo, não será processada: ") +
                                l.chave;
                return;
            }
            QString arquivo;
            // Without a usable number the key is the only way to find the file. The check for an
            // empty key matters: a file name without digits would equal it.
            if (numero < 1) {
                if (!l.chave.isEmpty()) {
                    arquivo = ProcurarArquivoPorChave(indice, l.chave);
                }
            } else {
                arquivo = ProcurarArquivoPorNumero(indice, QString::number(numero), serie);
            }
            if (arquivo.isEmpty()) {
                detalhes << QStringLiteral("arquivo XML assinado não encontrado: ") + l.chave;
                return;
            }
            detalhes << cabecalho;
            QByteArray bytes;
            leitor.NotasFiscais().Clear();
            {
                QFile f(arquivo);
                // An unreadable or oversized file leaves bytes empty, which is reported below as a
                // file that cannot be loaded.
                if (f.open(QIODevice::ReadOnly) && f.size() <= kTamanhoMaximoXML) {
                    bytes = f.readAll();
                }
            }
            try {
                if (!bytes.isEmpty()) {
                    leitor.NotasFiscais().LoadFromString(QString::fromUtf8(bytes), false);
                }
            } catch (const std::exception&) {
                leitor.NotasFiscais().Clear();
            }
            if (leitor.NotasFiscais().Count() == 0) {
                detalhes << QStringLiteral("arquivo XML assinado não pode ser carregado: ") +
                                l.chave;
                return;
            }
            // Refers into leitor, so the reader must not be cleared or reloaded until the update
            // has used these values.
            const dfe::nfe::TNFe& nota = leitor.NotasFiscais().Items(0).NFe();
            if (nota.procNFe.nProt.trimmed().isEmpty()) {
                detalhes << QStringLiteral(
                                "arquivo XML carregado não possui número de protocolo: ") +
                                l.chave;
                return;
            }
            // The file was picked by its name, so its contents must prove that it belongs to this
            // coupon and this company.
            if (nota.Ide.modelo != 65 || nota.Ide.serie != serie || nota.Ide.nNF != numero ||
                nota.Emit.CNPJCPF != estado.CNPJ) {
                detalhes << QStringLiteral(
                                "XML carregado não possui mesmo numero, serie e cnpj da "
                                "empresa: ") +
                                l.chave + QStringLiteral("\r\narquivo XML: ") + arquivo +
                                QStringLiteral("\r\nSerie XML: %1,  Série BD: %2")
                                    .arg(nota.Ide.serie)
                                    .arg(serie) +
                                QStringLiteral("\r\nNumero XML: %1, Numero BD: %2")
                                    .arg(nota.Ide.nNF)
                                    .arg(numero) +
                                QStringLiteral("\r\nCNPJ XML: %1,   CNPJ BD: %2")
                                    .arg(nota.Emit.CNPJCPF, estado.CNPJ);
                return;
            }
            if (o.ValidarValorTotal) {
                detalhes << QStringLiteral("Verificando Total...");
                // Absorbs the noise of the floating-point sum before its decimals are cut off.
                const double r = ArredondarABNT(l.total, 2, 0.00001);
                const double vNF = nota.Total.ICMSTot.vNF.ToDouble();
                const qint64 inteiroNota = qint64(std::trunc(vNF));
                const qint64 inteiroBanco = qint64(std::trunc(r));
                // Cents are ignored and the note may be one unit higher: with 25.90 in the
                // database, notes from 25.00 to 26.99 pass, while 24.99 and 27.00 are refused.
                if (inteiroNota != inteiroBanco && inteiroNota != inteiroBanco + 1) {
                    detalhes << QStringLiteral("Total calculado \"") + Duas(vNF) +
                                    QStringLiteral("\" difere do total da nota \"") +
                                    Duas(l.total) +
                                    QStringLiteral("\" registro não será atualizado");
                    return;
                }
            }
            detalhes << QStringLiteral("Atualizando registro no banco de dados...");
            const QString chave = leitor.NotasFiscais().Items(0).NumID();
            const QString protocolo = nota.procNFe.nProt.trimmed();
            // Asked before anything is written. The exception is not caught in this function, so
            // the remaining rows are not processed.
            if (!contexto.Sefaz.ConfirmarProtocoloSEFAZ(chave, protocolo)) {
                throw EExportadorXML(QStringLiteral(
                    "SEFAZ nao confirmou XML encontrado em arquivo; registro preservado."));
            }
            TComandoCorrecao comando;
            // The update applies only if key and XML are still those read at the start, so a
            // change made meanwhile by another session is not overwritten. IS NOT DISTINCT FROM
            // also matches null with null, which a plain equality would not.
            comando.SQL = QStringLiteral(
                "UPDATE TBCUPOMFISCAL SET DFE_CHAVE = :DFE_CHAVE, DFE_SERIE = :DFE_SERIE, "
                "DFE_NUMERO = :DFE_NUMERO, DFE_PROTOCOLO = :DFE_PROTOCOLO, DFE_DTHRPROTOCOLO = "
                ":DFE_DTHRPROTOCOLO, DFE_STATUS = :DFE_STATUS, DFE_STATUS_MSG = :DFE_STATUS_MSG, "
                "DFE_XML = :DFE_XML WHERE CUF_IDCPFISCAL = :CUF_IDCPFISCAL AND DFE_MODELO = 65 "
                "AND CUF_CANCELADO = 'N' AND DFE_CHAVE IS NOT DISTINCT FROM :CHAVE_ANTERIOR AND "
                "DFE_XML IS NOT DISTINCT FROM :XML_ANTERIOR AND CAST(CUF_DTEMISSAO AS DATE) "
                "BETWEEN :INICIAL AND :FINAL");
            // DFE_XML receives the file's bytes untouched, since rewriting the text could
            // invalidate the signature. Number, series and protocol come from that same file,
            // keeping the columns consistent with it.
            comando.Parametros = {{"DFE_CHAVE", chave},
                                  {"DFE_SERIE", nota.Ide.serie},
                                  {"DFE_NUMERO", nota.Ide.nNF},
                                  {"DFE_PROTOCOLO", protocolo},
                                  {"DFE_DTHRPROTOCOLO", nota.procNFe.dhRecbto},
                                  {"DFE_STATUS", nota.procNFe.cStat.trimmed().toInt()},
                                  {"DFE_STATUS_MSG", nota.procNFe.xMotivo.left(255)},
                                  {"DFE_XML", bytes},
                                  {"CUF_IDCPFISCAL", l.id},
                                  {"CHAVE_ANTERIOR", l.chaveLida},
                                  {"XML_ANTERIOR", l.xml},
                                  {"INICIAL", o.DataInicial},
                                  {"FINAL", o.DataFinal}};
            ExecutarCorrecaoAuditada(c, comando, QStringLiteral("IMPORTAR_XML_ARQUIVO"),
                                     QStringLiteral("Correcao solicitada pelo operador"), l.id);
            // Reached only when the correction returned without an exception, so the final figure
            // counts rows imported, not files seen.
            ++localizados;
            mostrar = false;
        }();
        if (mostrar) {
            log.AdicionarLog(QString());
            for (const QString& d : detalhes) {
                log.AdicionarLog(d);
            }
        }
    }
    log.AdicionarLog(QString());
    log.AdicionarLog(QStringLiteral("Arquivos localizados: ") + QString::number(localizados));
    log.AdicionarLog(QString());
    log.AdicionarLog(QStringLiteral("Processo de busca finalizada."));
}

}  // namespace tools::xmlexport

#pragma once

// The export tests' period, March 2025, every document emitted on the 15th at 10:00: the rows
// of each kind as the back office and a terminal store them, signed at test time, and the
// period that holds one of every kind with the archive it exports to.

#include "platform/db/connection.h"
#include "platform/os/zip_leitura.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

namespace tools::xmlexport::teste {

inline const QDate kInicioPeriodo(2025, 3, 1);
inline const QDate kFimPeriodo(2025, 3, 31);
inline const QDateTime kEmissaoPeriodo(QDate(2025, 3, 15), QTime(10, 0));

inline QString ChavePeriodo(int modelo, int numero, int serie) {
    return ChaveNota(modelo, numero, serie, kEmissaoPeriodo.date());
}
inline QString NotaPeriodo(int modelo, int numero, int serie) {
    return NotaAutorizada(modelo, numero, serie, kEmissaoPeriodo.date());
}

// The company the summaries name, of the CNPJ kCNPJ the documents carry (as the back office
// stores it, formatted).
inline void PrepararEmpresaPeriodo(platform::db::Connection& c) {
    if (c.ExecScalar(QStringLiteral("select count(*) from TBEMPRESA")).toInt() == 0) {
        c.ExecSQL(QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"));
    }
    c.ExecSQL(QStringLiteral("update TBEMPRESA set EMP_RAZAOSOCIAL = ?, EMP_CNPJCPF = ?"),
              {QStringLiteral("LOJA TESTE LTDA"), QStringLiteral("11.222.333/0001-81")});
}

inline void InserirNFe(platform::db::Connection& c, int numero, int serie, const char* situacao,
                       int modelo = 55) {
    c.ExecSQL(QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                             "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE, NFS_NFE_XML) "
                             "values (?, ?, ?, ?, 1000, ?, ?)"),
              {numero, serie, QString::fromLatin1(situacao), kEmissaoPeriodo,
               ChavePeriodo(modelo, numero, serie), NotaPeriodo(modelo, numero, serie).toUtf8()});
}

inline void InserirCancelamento(platform::db::Connection& c, int numero, int serie) {
    c.ExecSQL(
        QStringLiteral("insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, TIPO, "
                       "DTHR_PROTOCOLO, NUMERO_PROTOCOLO, XML) values (?, ?, 'CANC', ?, ?, ?)"),
        {numero, serie, kEmissaoPeriodo, QStringLiteral("135250000000099"),
         ProcEvento(Evento(ChavePeriodo(55, numero, serie), 1)).toUtf8()});
}

// An NFC-e of series 1; `chave` replaces the note's own key in DFE_CHAVE.
inline void InserirCupom(platform::db::Connection& c, int id, int ecf, int numero,
                         const char* cancelado, int status, const QString& chave = {}) {
    c.ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_CANCELADO, "
                             "CUF_DTEMISSAO, DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE, "
                             "DFE_STATUS, DFE_XML) values (?, ?, ?, ?, 65, ?, 1, ?, ?, ?)"),
              {id, ecf, QString::fromLatin1(cancelado), kEmissaoPeriodo, numero,
               chave.isEmpty() ? ChavePeriodo(65, numero, 1) : chave, status,
               NotaPeriodo(65, numero, 1).toUtf8()});
}

// A closed purchase entry of number 500 + id, series 3.
inline void InserirEntrada(platform::db::Connection& c, int id) {
    c.ExecSQL(QStringLiteral("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, "
                             "NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE, NFE_CHAVE, NFE_XML) "
                             "values (?, 'F', ?, ?, '1', ?, ?)"),
              {id, kEmissaoPeriodo, 500 + id, ChavePeriodo(55, 500 + id, 3),
               NotaPeriodo(55, 500 + id, 3).toUtf8()});
}

// An inutilização of numbers ini to ini + 4 of 2025.
inline Inutilizacao InutilizacaoPeriodo(int ini, const char* dhRecbto, const char* protocolo) {
    Inutilizacao i;
    i.ano = QStringLiteral("25");
    i.ini = ini;
    i.fin = ini + 4;
    i.dhRecbto = QString::fromLatin1(dhRecbto);
    i.nProt = QString::fromLatin1(protocolo);
    return i;
}

// The inutilização in a terminal's TB_NFE_INUTILIZACAO (CriarTabelaInutilizacaoPDV).
inline void InserirInutilizacaoPDV(platform::db::Connection& terminal, int id,
                                   const Inutilizacao& i) {
    terminal.ExecSQL(
        QStringLiteral("insert into TB_NFE_INUTILIZACAO (ID, DTHRRECBTO, XML) values (?, ?, ?)"),
        {id, QDateTime::fromString(i.dhRecbto, Qt::ISODate).toLocalTime(), ProcInut(i)});
}

// One document of every kind in the back office and the terminal, and the cancelled NFC-e's
// event in the exporter's store of production (MRL_EXPORTADOR_DADOS): the period that every
// folder of the archive holds; the terminal is read with "Procurar no(s) PDV´(s)".
inline void InserirPeriodoCompleto(platform::db::Connection& c,
                                   platform::db::Connection& terminal) {
    InserirNFe(c, 100, 2, "E");  // authorised note 100 of series 2
    InserirNFe(c, 100, 1, "C");  // cancelled note 100 of series 1
    InserirCancelamento(c, 100, 1);
    InserirNFe(c, 101, 1, "E", 65);        // an NFC-e stored among the NF-e: skipped
    InserirCupom(c, 1, 7, 123, "N", 100);  // sold
    InserirCupom(c, 2, 7, 124, "S", 101);  // cancelled, with its stored event
    InserirCupom(c, 3, 7, 125, "S", 301);  // denied whatever CUF_CANCELADO
    InserirCupom(c, 4, 7, 126, "N", 301);
    GravarEventoXML(ChavePeriodo(65, 124, 1), ProcEvento(Evento(ChavePeriodo(65, 124, 1), 1)), 0);
    InserirEntrada(c, 1);
    // Received at the period's last minute, and just after it (left out).
    InserirInutilizacaoPDV(terminal, 1,
                           InutilizacaoPeriodo(10, "2025-03-31T23:59:00-03:00", "135250000000701"));
    InserirInutilizacaoPDV(terminal, 2,
                           InutilizacaoPeriodo(30, "2025-04-01T00:00:30-03:00", "135250000000702"));
}

// The archive's entries of the complete period, sorted.
inline QStringList EntradasPeriodoCompleto() {
    const QString k55 = ChavePeriodo(55, 100, 2), kc = ChavePeriodo(55, 100, 1),
                  ke = ChavePeriodo(55, 501, 3);
    const QString v = ChavePeriodo(65, 123, 1), c = ChavePeriodo(65, 124, 1),
                  d = ChavePeriodo(65, 125, 1);
    QStringList r{
        QStringLiteral("NFCE/ECF007_NFCE000123_SERIE01_") + v + QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_CANCELADAS/#CANCELADA#_ECF007_NFCE000124_SERIE01_") + c +
            QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_CANCELADAS/") + c + QStringLiteral("-evento-1.xml"),
        QStringLiteral("NFCE_DENEGADAS/") + d + QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_DENEGADAS/") + ChavePeriodo(65, 126, 1) +
            QStringLiteral("-procNFCe.xml"),
        QStringLiteral("NFCE_INUTILIZACOES/") + kCNPJ +
            QStringLiteral("-2025-1-10-14-procInutNFe.xml"),
        QStringLiteral("NFE_CANCELADAS/") + kc + QStringLiteral("-procNFe-Cancelamento.xml"),
        QStringLiteral("NFE_CANCELADAS/") + kc + QStringLiteral("-procNFe.xml"),
        QStringLiteral("NFEntrada/") + ke + QStringLiteral("-procNFe.xml"),
        QStringLiteral("NFS/") + k55 + QStringLiteral("-procNFe.xml"),
    };
    r.sort();
    return r;
}

// The PDF summaries written beside the complete period's archive, sorted.
inline QStringList PDFsPeriodoCompleto() {
    return {QStringLiteral("Modelo 55 - Notas Canceladas.PDF"),
            QStringLiteral("Modelo 55 - Notas Emitidas.PDF"),
            QStringLiteral("Modelo 65 - Notas Canceladas.PDF"),
            QStringLiteral("Modelo 65 - Notas Emitidas.PDF"),
            QStringLiteral("Modelo 65 - Notas Inutilizadas.PDF"),
            QStringLiteral("Modelo 65 - Resumo Pagamentos Diario.PDF"),
            QStringLiteral("Modelo 65 - Resumo Pagamentos.PDF")};
}

// Each entry of the archive with its bytes (a byte order mark dropped); empty when the file
// is no ZIP.
inline QMap<QString, QByteArray> EntradasZip(const QString& arquivo) {
    QMap<QString, QByteArray> r;
    platform::os::TZipLeitura zip;
    QString erro;
    if (!zip.Abrir(arquivo, erro)) {
        return r;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.Zip(), 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip.Zip(), zip_uint64_t(i), 0, &st);
        QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(zip.Zip(), zip_uint64_t(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        if (dados.startsWith("\xEF\xBB\xBF")) {
            dados.remove(0, 3);
        }
        r.insert(QString::fromUtf8(st.name), dados);
    }
    return r;
}

// Empty when the exported file, by its name's kind, validates against its package, has its
// root element and its signature verifies; else what fails.
inline QString ErroArquivoExportado(const QString& nome, const QByteArray& conteudo) {
    const QString xml = QString::fromUtf8(conteudo);
    const char* schema = "NFe-PL010b/procNFe_v4.00.xsd";
    const char* raiz = "<nfeProc";
    const char* assinado = "infNFe";
    if (nome.contains(QLatin1String("procInutNFe"))) {
        schema = "NFe-PL010b/procInutNFe_v4.00.xsd";
        raiz = "<ProcInutNFe";
        assinado = "infInut";
    } else if (nome.contains(QLatin1String("evento")) ||
               nome.contains(QLatin1String("Cancelamento"))) {
        schema = "NFe-PL010b/procEventoCancNFe_v1.00.xsd";
        raiz = "<procEventoNFe";
        assinado = "infEvento";
    }
    const QString erro = ErroSchema(xml, schema);
    if (!erro.isEmpty()) {
        return nome + QStringLiteral(": ") + erro;
    }
    if (!xml.contains(QLatin1String(raiz))) {
        return nome + QStringLiteral(": root is not ") + QLatin1String(raiz + 1);
    }
    QString msg;
    if (!AssinaturaConfere(xml, assinado, msg)) {
        return nome + QStringLiteral(": signature of ") + QLatin1String(assinado) +
               QStringLiteral(" - ") + msg;
    }
    return {};
}

}  // namespace tools::xmlexport::teste

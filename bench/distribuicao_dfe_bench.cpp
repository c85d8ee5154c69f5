// DF-e distribution benchmarks (plain timings, median of 5 runs) in a fresh embedded database:
// the "Distribuição DF-e" window's default list (situation "Sem manifestação conclusiva") over
// 50,000 received notes, opened offscreen (query, memory table, grid), beside the bare select
// of every row into a memory table; and one distribution page of 50 full notes of 20 items
// (gzip and Base64 decoded and read, each note's signature verified and schema validated, the
// page stored with its control), beside the same page stored without the checks. Writing the
// 50,000 rows and signing the notes are not timed.
#include "bo_caminhos.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "medicao_banco.h"
#include "platform/db/memory_table.h"
#include "platform/fxutil/fuso_horario.h"
#include "purchasing/distribution/core/fluxo_consulta_dfe.h"
#include "purchasing/distribution/core/servico_distribuicao_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manutencao.h"

#include <zlib.h>
#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The database is created under this name, and the window and the page store are handed the same
// one, so all three must agree.
const QString kDefinicao = QStringLiteral("DistribuicaoBench");
constexpr int kLinhas = 50000;
constexpr int kNotas = 50;
constexpr int kItens = 20;

// Returns milliseconds. With 5 runs the result is t[2], the third smallest, so one slow cold run
// does not move it much; an even count would give the upper of the two middle values. vezes must
// be at least 1, or the index falls outside the vector.
double Mediana(const std::function<void()>& f, int vezes = 5) {
    std::vector<double> t;
    for (int i = 0; i < vezes; ++i) {
        const auto inicio = bench::Relogio::now();
        f();
        t.push_back(bench::Segundos(inicio) * 1000);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    // The 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer
    // instead of its own wrapper.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is asked after deflateInit2 so that it allows for the gzip wrapper; with that
    // much room, the single Z_FINISH call below can compress everything without a loop.
    QByteArray saida(int(deflateBound(&z, uLong(dados.size()))), 0);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from the upper bound to the bytes written; otherwise the zero padding would
    // end up in the Base64 text.
    saida.resize(int(z.total_out));
    deflateEnd(&z);
    return saida;
}

struct Banco : bench::BancoNovo {
    Banco() : BancoNovo(QStringLiteral("distribuicao.fdb"), kDefinicao) {
        platform::db::Connection c(params);
        c.ExecSQL("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
        // 50,000 notes: two in five not manifested, one in five with awareness registered
        // (shown), the rest confirmed with their XML (not shown); one in fifty archived.
        c.StartTransaction();
        platform::db::Query q(c);
        // Eight distinct parameters, given below in the order they first appear. :N occurs twice,
        // so one value fills both NSU and NUMERO.
        q.SetSQL(
            "insert into TB_DOCDFE (DOCCHAVE, NSU, SITUACAO, MANIFESTADO, IMPORTADO, MODELO, "
            "SERIE, NUMERO, CNPJCPF, IERG, RAZAOSOCIAL, OPERACAO, EMISSAO, VALOR, DOCXML, "
            "MANIF_CSTAT, MANIF_XML) values (:C, :N, :S, :M, 'N', 55, 1, :N, '11222333000181', "
            "'111111111111', :R, 'S', '2027-03-01 10:00', 100.5, :X, :CS, :MX)");
        const QByteArray ciencia("<procEventoNFe><tpEvento>210210</tpEvento></procEventoNFe>");
        const QByteArray confirmacao("<procEventoNFe><tpEvento>210200</tpEvento></procEventoNFe>");
        const QByteArray nota(3000, 'x');
        for (int i = 1; i <= kLinhas; ++i) {
            // Remainders 0 and 1 are the notes without manifestation, 2 has awareness but no
            // DOCXML, and 3 and 4 are confirmed with the 3,000-byte XML. Multiples of 50 also have
            // remainder 0, so the 1,000 archived notes all fall among the 20,000 not manifested.
            const int tipo = i % 5;
            // The fixed 27 digits plus i padded to 17 give a 44-digit key that is unique per row:
            // i = 7 ends in sixteen zeros and a 7. The last digit is just part of i, not a
            // computed check digit.
            q.SetParamValues(
                {QStringLiteral("352703112223330001815500100%1").arg(i, 17, 10, QLatin1Char('0')),
                 i, i % 50 == 0 ? "X" : "A", tipo < 2 ? "N" : "S",
                 QStringLiteral("FORNECEDOR %1 LTDA").arg(i % 700),
                 tipo >= 3 ? QVariant(nota) : QVariant(), tipo < 2 ? QVariant() : QVariant(135),
                 tipo < 2 ? QVariant() : QVariant(tipo == 2 ? ciencia : confirmacao)});
            q.ExecSQL();
        }
        c.Commit();
        c.Close();
    }
};

// The page's notes, signed with a test certificate, and the component that checks them.
struct Pagina {
    dfe::testing::FabricaCertificados fabrica;
    // Members are initialised in declaration order, so fabrica has to stay above pfx.
    QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
    dfe::nfe::TFxNFe nfe;
    QString resposta;
    Pagina() {
        platform::fxutil::TimeZoneConf tz;
        tz.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
        platform::fxutil::TimeZoneConf::DefinirGlobal(tz);
        nfe.Configuracoes().WebServices().TimeZoneModo = dfe::TTimeZoneModoDeteccao::tzPCN;
        nfe.Configuracoes().Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        nfe.Configuracoes().Arquivos().Salvar = false;
        nfe.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        nfe.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        nfe.SSL().SetDadosPFX(pfx);
        nfe.SSL().SetSenha("1234");
        const QString ns = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
        QString docs;
        for (int k = 1; k <= kNotas; ++k) {
            // A new list for each note, tied to nfe so that it signs with the certificate and
            // settings made above.
            dfe::nfe::TNotasFiscais notas(&nfe);
            dfe::nfe::NotaFiscal& n = notas.Add();
            dfe::nfe::testing::PreencherNFe(n.NFe());
            n.NFe().Ide.nNF = k;
            // A copy, not a reference: the Clear on the next line removes the item it is taken
            // from.
            const dfe::nfe::TDetCollectionItem modelo = n.NFe().Det.Items(0);
            n.NFe().Det.Clear();
            for (int i = 1; i <= kItens; ++i) {
                dfe::nfe::TDetCollectionItem& d = n.NFe().Det.New();
                d = modelo;
                // Set after the assignment, which would otherwise overwrite it with the model's
                // item number.
                d.Prod.nItem = i;
            }
            // Signs only once the number and all the items are in place, because the signature
            // covers the content of infNFe and any later change would make verification fail.
            n.Assinar();
            QString xml = n.XMLAssinado();
            // An XML declaration may stand only at the very start of a document, and this text is
            // about to be nested inside nfeProc.
            xml.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
            const QString proc =
                QStringLiteral("<nfeProc %1 versao=\"4.00\">").arg(ns) + xml +
                QStringLiteral(
                    "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP"
                    "</verAplic><chNFe>%1</chNFe><dhRecbto>2026-03-02T12:01:00-03:00"
                    "</dhRecbto><nProt>135260000000001</nProt><digVal>abc=</digVal>"
                    "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                    "</infProt></protNFe></nfeProc>")
                    .arg(n.NumID());
            // The NSU is padded to 15 digits: k = 7 becomes 000000000000007.
            docs += QStringLiteral("<docZip NSU=\"%1\" schema=\"procNFe_v4.00.xsd\">%2</docZip>")
                        .arg(k, 15, 10, QLatin1Char('0'))
                        .arg(QString::fromLatin1(Gzip(proc.toUtf8()).toBase64()));
        }
        // ultNSU and maxNSU are both 50, the NSU of the last docZip, so the answer describes a
        // page with nothing left after it.
        resposta = QStringLiteral(
                       "<retDistDFeInt %1 versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1</verAplic>"
                       "<cStat>138</cStat><xMotivo>Documento(s) localizado(s)</xMotivo><dhResp>"
                       "2027-03-10T10:00:00-03:00</dhResp><ultNSU>%2</ultNSU><maxNSU>%2"
                       "</maxNSU><loteDistDFeInt>%3</loteDistDFeInt></retDistDFeInt>")
                       .arg(ns)
                       .arg(kNotas, 15, 10, QLatin1Char('0'))
                       .arg(docs);
    }
    // The answer read into a page, every note checked when asked.
    purchasing::TPaginaDistribuicaoDFe Ler(bool conferir) {
        // Starts again from the answer text on each call, so every timed run pays for parsing and
        // decoding.
        dfe::TRetDistDFeInt r(nullptr, QStringLiteral("NFe"));
        r.XmlRetorno = resposta;
        r.LerXml();
        purchasing::TPaginaDistribuicaoDFe p;
        purchasing::ConverterRetornoDistribuicao(r, p);
        if (conferir)
            for (purchasing::TDocumentoDistribuidoDFe& d : p.Documentos)
                purchasing::ConferirDocumentoDistribuido(nfe, d);
        return p;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, since that is when Qt chooses its platform
    // plugin; this lets the window open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Sao_Paulo");
    QApplication app(argc, argv);
    Banco banco;

    int linhas = 0;
    const double bruto = Mediana([&] {
        platform::db::Connection c(banco.params);
        platform::db::Query q(c);
        q.Open(QStringLiteral("select * from TB_DOCDFE"));
        platform::db::MemoryTable t;
        t.CopyFrom(q);
        linhas = t.RecordCount();
    });
    int listadas = 0;
    // Each run builds a new window, so construction, opening, showing and destruction are all
    // timed. processEvents handles the pending show and paint events before the run ends.
    const double janela = Mediana([&] {
        purchasing::TfrmDistribuicaoDFeManutencao j;
        j.DefinirDefinicao(kDefinicao);
        j.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        j.resize(1366, 700);
        j.show();
        QApplication::processEvents();
        listadas = j.Lista.RecordCount();
    });
    std::printf(
        "Default list (situation 5) of %d rows, %d listed: %.1f ms (goal < 1000 ms); "
        "bare select of every row into a memory table: %.1f ms\n",
        linhas, listadas, janela, bruto);

    Pagina pagina;
    int documentos = 0;
    const double conferida = Mediana([&] {
        const purchasing::TPaginaDistribuicaoDFe p = pagina.Ler(true);
        // A refused note is reported but still goes to the store with the page, so check stderr
        // before trusting the figure.
        for (const auto& d : p.Documentos)
            if (!d.RecusaXML.isEmpty())
                std::fprintf(stderr, "refused: %s\n", qUtf8Printable(d.RecusaXML));
        // kNotas doubles as the last NSU of the answer. Every run hands over the same 50
        // documents, so from the second run on the store receives a page it has already been
        // given.
        purchasing::GravarPaginaDistribuicao(p.Documentos, kNotas, true, kDefinicao);
        documentos = int(p.Documentos.size());
    });
    // Runs after the checked measurement, so even its first run stores a page that was handed over
    // before.
    const double semConferir = Mediana([&] {
        const purchasing::TPaginaDistribuicaoDFe p = pagina.Ler(false);
        purchasing::GravarPaginaDistribuicao(p.Documentos, kNotas, true, kDefinicao);
    });
    std::printf(
        "Page of %d full notes of %d items decoded, verified and stored: %.1f ms (goal "
        "< 1000 ms); the same page decoded and stored without the checks: %.1f ms\n",
        documentos, kItens, conferida, semConferir);
    std::printf("Peak memory: %ld MB\n", bench::PicoMB());
    return 0;
}

#pragma once

// The common ground of the DANFSe tests: a component on the recording provider with a linked
// printer writing PDFs into a temporary folder, the recording print output, the fixture
// NFS-e read by the national reader, and look-ups in the prepared pages and the PDF text.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/component/core/testing/provedor_gravador.h"
#include "nfse/library/danfse/core/danfse_padrao_nacional.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"

namespace nfse::library::teste {

// One application for the test run on the offscreen platform (fonts for the layouts).
inline void GarantirAplicacao() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "nfse_tests";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication app(argc, argv);
}

// The standard output of a program; empty when it fails.
inline QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString TextoPdf(const QString& arquivo) {
    return Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, "-"});
}

inline int PaginasPdf(const QString& arquivo) {
    for (const QString& linha : Rodar(QStringLiteral("pdfinfo"), {arquivo}).split('\n'))
        if (linha.startsWith(QLatin1String("Pages:")))
            return linha.mid(6).trimmed().toInt();
    return -1;
}

inline QString Normalizado(QString t) {
    return t.replace(QRegularExpression("\\s+"), " ");
}

// The text printed right after a heading on the pages of a report (its value); "(none)" when
// the heading is not there.
inline QString ValorDe(const platform::report::PreparedReport& r, const QString& titulo) {
    for (int p = 0; p < r.PageCount(); ++p) {
        const auto& itens = r.Page(p).items;
        for (size_t i = 0; i + 1 < itens.size(); ++i)
            if (r.ItemText(itens[i]) == titulo)
                return r.ItemText(itens[i + 1]);
    }
    return QStringLiteral("(none)");
}

// Every text of a report, pages in order, one per line.
inline QString TextoRelatorio(const platform::report::PreparedReport& r) {
    QString t;
    for (int p = 0; p < r.PageCount(); ++p)
        t += r.PageText(p) + QLatin1Char('\n');
    return t;
}

class DANFSeTeste : public ::testing::Test {
protected:
    void SetUp() override {
        GarantirAplicacao();
        qputenv("TZ", "America/Sao_Paulo");
        ASSERT_TRUE(dir.isValid());
        c.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        ASSERT_NE(registro.Ultimo, nullptr);
        registro.Ultimo->ConfigGeral().QuebradeLinha = QStringLiteral("|");
        danfse.SetFxNFSe(&c);
        danfse.SetPathPDF(dir.path() + "/pdf");
        danfse.MostraPreview = false;
        leitor.ConfigGeral().QuebradeLinha = QStringLiteral("\\n");
        leitor.ConfigWebServices().Producao().LinkURL =
            QStringLiteral("https://www.nfse.gov.br/ConsultaPublica/?tpc=1&chave=%ChaveAcesso%");
        leitor.ConfigWebServices().Homologacao().LinkURL =
            QStringLiteral("https://hom.nfse.gov.br/ConsultaPublica/?tpc=1&chave=%ChaveAcesso%");
        municipios.SetStrings(QStringList{"[3550308]", "Nome=São Paulo", "UF=SP", "[4106902]",
                                          "Nome=Curitiba", "UF=PR"});
    }

    static QString Fixture() {
        QFile f(bo_caminhos::NFSE_DANFSE_TESTDATA() + "/nfse_danfse.xml");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    // A new entry of the list holding the fixture NFS-e as the national reader reads it.
    TNFSe& Carregar(const QString& numero = QStringLiteral("1234")) {
        TNFSe& n = c.NotasFiscais().New().NFSe();
        EXPECT_TRUE(NovoLeitor(leitor, n, Fixture(), &municipios)->LerXml());
        n.Numero = numero;
        n.infNFSe.ID =
            QStringLiteral("NFS35503082211222333000181%1").arg(numero, 27, QLatin1Char('0'));
        n.CodigoVerificacao = n.infNFSe.ID.mid(3);
        return n;
    }
    // The document laid out by the national layout with the printer's settings.
    platform::report::PreparedReport Preparar(TNFSe& n) {
        form = std::make_unique<TfrlXDANFSeRLPadraoNacional>();
        form->fpNFSe = &n;
        form->fpDANFSe = &danfse;
        form->fpEscala = dfe::TDFeReportFortes::FatorEscala(danfse);
        form->QuebradeLinha(QStringLiteral("|"));
        return form->Preparar();
    }
    // The text of the document's PDF as pdftotext reads it, blanks collapsed.
    QString TextoPDF(TNFSe& n) {
        danfse.ImprimirDANFSePDF(&n);
        return Normalizado(TextoPdf(danfse.ArquivoPDF));
    }

    QTemporaryDir dir;
    RegistroGravador registro;
    dfe::testing::SaidaGravada saida;
    TFxNFSeX c;
    TFxNFSeXDANFSeRL danfse;
    ProvedorNacionalTeste leitor;
    platform::base::TMemIniFile municipios;
    std::unique_ptr<TfrlXDANFSeRLPadraoNacional> form;
};

}  // namespace nfse::library::teste

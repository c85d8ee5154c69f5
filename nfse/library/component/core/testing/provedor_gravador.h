/*
 * Lets a test watch the component without a real provider or printer. While a RegistroGravador
 * lives, creating the national provider runs its factory, which builds a ProvedorGravador,
 * switches on some capabilities, lets AoCriar change them and publishes the result in Ultimo.
 * Service calls on that provider go through Chamar, which logs the name and then runs the AoChamar
 * hook. ImpressoraGravadora does the same kind of logging for printing, and the tests read the
 * lists afterwards.
 */
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "nfse/library/component/core/danfse_base.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse_exception.h"

// Test stand-ins of the component's tests: a provider that records the services it is asked
// for (a hook may fill the response) and writes and reads a tiny document form, and a printer
// that records what it was asked to print and writes a small PDF file.

namespace nfse::library::teste {

class ProvedorGravador : public ProvedorTeste {
public:
    explicit ProvedorGravador(TFxNFSeX& c) : componente(c) {}

    // The service overrides do no work of their own: a response gets content only if AoChamar puts
    // it there, for instance through componente.
    void GeraLote() override { Chamar("GeraLote"); }
    void Emite() override { Chamar("Emite"); }
    void ConsultaSituacao() override { Chamar("ConsultaSituacao"); }
    void ConsultaLoteRps() override { Chamar("ConsultaLoteRps"); }
    void ConsultaNFSeporRps() override { Chamar("ConsultaNFSeporRps"); }
    void ConsultaNFSe() override { Chamar("ConsultaNFSe"); }
    void ConsultaLinkNFSe() override { Chamar("ConsultaLinkNFSe"); }
    void CancelaNFSe() override { Chamar("CancelaNFSe"); }
    void SubstituiNFSe() override { Chamar("SubstituiNFSe"); }
    void GerarToken() override { Chamar("GerarToken"); }
    void EnviarEvento() override { Chamar("EnviarEvento"); }
    void ConsultarEvento() override { Chamar("ConsultarEvento"); }
    void ConsultarDFe() override { Chamar("ConsultarDFe"); }
    void ConsultarParam() override { Chamar("ConsultarParam"); }
    void ConsultarSeqRps() override { Chamar("ConsultarSeqRps"); }
    void ObterDANFSE() override { Chamar("ObterDANFSE"); }

    // <Rps Id=".."><Numero>..</Numero></Rps> from the document.
    bool GerarXml(TNFSe& n, QString& xml, QString& alertas) override {
        // Numbers the writes, so the alert text shows how often the document was generated:
        // "alerta 2" means a second write.
        ++Escritas;
        // The two-argument arg fills both places in one pass, so a "%2" inside the ID is not taken
        // for a placeholder.
        xml = QStringLiteral("<Rps Id=\"%1\"><Numero>%2</Numero></Rps>")
                  .arg(n.InfID.ID, n.IdentificacaoRps.Numero);
        alertas = QStringLiteral("alerta %1").arg(Escritas);
        return true;
    }
    // Reads <Numero>, <NumeroRps>, <SerieRps>, <Id> and every <Item> (appended, as the real
    // readers append); <Rps> and <Espelho> roots give their kinds, <Falha> raises.
    bool LerXML(const QString& xml, TNFSe& n, TtpXML& tipo, QString& tratado) override {
        // Raised before anything is assigned, so the note and the other outputs stay as they were.
        if (xml.contains(QLatin1String("<Falha")))
            throw EFxNFSeException(QStringLiteral("Documento ilegível"));
        // The tag is searched without its closing bracket, so attributes are allowed, and Rps wins
        // if both tags occur. <NumeroRps> does not count, because "<" must come right before
        // "Rps".
        tipo = xml.contains(QLatin1String("<Rps"))       ? TtpXML::txmlRPS
               : xml.contains(QLatin1String("<Espelho")) ? TtpXML::txmlEspelho
                                                         : TtpXML::txmlNFSe;
        n.Numero = Campo(xml, "Numero");
        n.IdentificacaoRps.Numero = Campo(xml, "NumeroRps");
        n.IdentificacaoRps.Serie = Campo(xml, "SerieRps");
        n.infNFSe.ID = Campo(xml, "Id");
        static const QRegularExpression item(QStringLiteral("<Item>([^<]*)</Item>"));
        for (auto it = item.globalMatch(xml); it.hasNext();) {
            // Appending makes a repeated read visible: items a and b give "a;b;", and reading
            // again into the same note gives "a;b;a;b;".
            n.OutrasInformacoes += it.next().captured(1) + QLatin1Char(';');
        }
        // Dropping the spaces makes the treated text differ from an input that has any, so a test
        // can tell which of the two was kept.
        tratado = QString(xml).remove(QLatin1Char(' '));
        return true;
    }
    QString GerarIni(TNFSe& n) override { return QStringLiteral("[Rps]\nNumero=") + n.Numero; }
    bool LerIni(const QString& ini, TNFSe& n) override {
        if (!ini.contains(QLatin1Char('=')))
            throw EFxNFSeException(QStringLiteral("INI inválido"));
        // Takes everything after the first "=", which reads back what GerarIni writes:
        // "[Rps]\nNumero=12" gives "12". The text should therefore hold a single key.
        n.Numero = ini.section(QLatin1Char('='), 1).trimmed();
        return true;
    }

    // Gives the text of the first exact tag, or an empty string when there is none. "Numero" does
    // not match <NumeroRps>, nor a tag with attributes or child elements.
    static QString Campo(const QString& xml, const char* tag) {
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(tag)));
        return re.match(xml).captured(1);
    }

    // Logs before calling the hook, so the hook already sees its own call in Chamadas, and a hook
    // that raises still leaves it recorded.
    void Chamar(const char* nome) {
        Chamadas << QLatin1String(nome);
        if (AoChamar)
            AoChamar(QLatin1String(nome));
    }

    // Held by reference: the component must outlive the provider.
    TFxNFSeX& componente;
    QStringList Chamadas;
    std::function<void(const QString&)> AoChamar;
    int Escritas = 0;
};

// Registers the recording provider for the national provider while it lives; Ultimo is the
// provider most recently created.
class RegistroGravador {
public:
    RegistroGravador() {
        TFxNFSeXProviderManager::Registrar(
            TnfseProvedor::proPadraoNacional,
            [this](TFxNFSeX& c) -> std::shared_ptr<IFxNFSeXProvider> {
                auto p = std::make_shared<ProvedorGravador>(c);
                p->ConfigGeral().Autenticacao().RequerCertificado = true;
                p->ConfigGeral().ServicosDisponibilizados().ObterDANFSE = true;
                p->ConfigGeral().ServicosDisponibilizados().EnviarUnitario = true;
                p->ConfigGeral().Particularidades.AtendeReformaTributaria = true;
                // Runs after the flags are set, so a test can switch off any of them.
                if (AoCriar)
                    AoCriar(*p);
                // Does not own the provider: the pointer is good only while the holder of the
                // returned shared_ptr keeps it alive.
                Ultimo = p.get();
                ++Criados;
                return p;
            });
    }
    ~RegistroGravador() {
        // The registered factory captured this, so it has to be replaced before the object goes
        // away.
        TFxNFSeXProviderManager::Registrar(TnfseProvedor::proPadraoNacional, {});
    }
    // A copy's destructor would remove the registration while the first object still relies on it.
    RegistroGravador(const RegistroGravador&) = delete;
    RegistroGravador& operator=(const RegistroGravador&) = delete;

    std::function<void(ProvedorGravador&)> AoCriar;
    ProvedorGravador* Ultimo = nullptr;
    int Criados = 0;
};

class ImpressoraGravadora : public TFxNFSeXDANFSeClass {
public:
    void ImprimirDANFSe(TNFSe* n) override { Impressos << Nome(n); }
    void ImprimirDANFSePDF(TNFSe* n) override {
        PDFs << Nome(n);
        // With no folder set, the call is just recorded and no file is written.
        if (PastaPDF.isEmpty())
            return;
        const QString arquivo = PastaPDF + QStringLiteral("/") + Nome(n) + QStringLiteral(".pdf");
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4\n%%EOF\n");
        ArquivoPDF = arquivo;
    }
    void ImprimirDANFSePDF(QByteArray& stream, TNFSe* n) override {
        PDFs << Nome(n);
        stream = "%PDF-1.4";
    }
    // A null note is logged as "todas"; a note with RPS number 12 gives "rps12", which also names
    // its PDF file.
    static QString Nome(TNFSe* n) {
        return n ? QStringLiteral("rps") + n->IdentificacaoRps.Numero : QStringLiteral("todas");
    }

    QStringList Impressos;
    QStringList PDFs;
    QString PastaPDF;
};

}  // namespace nfse::library::teste

// What a signature covers is what is read, for the national layout: the DPS the component signs,
// the NFS-e the authority signs around it and the event it signs around the request, each taken
// from what the library sent and the fake authority answered, are reshaped the ways a forger
// would; the signature check refuses every copy, and the readers refuse it or read only the
// signed element.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "dfe/xml/core/forma_assinada.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/library/xml/core/testing/assinante_teste.h"

namespace nfse::library {
namespace {

struct Documento {
    const char* nome;
    QString inf;    // the signed element's name
    QString texto;  // the signed document (or the one holding it)
};

QString Entre(const QString& t, const QString& abre, const QString& fecha, int desde = 0) {
    const int i = t.indexOf(abre, desde);
    return t.mid(i, t.indexOf(fecha, i) + fecha.size() - i);
}

QString Inf(const Documento& d) {
    return Entre(d.texto, "<" + d.inf + " ", "</" + d.inf + ">");
}

// The signature beside the signed element: the first one after it.
QString Sig(const Documento& d) {
    const QString inf = Inf(d);
    return Entre(d.texto, "<Signature", "</Signature>", d.texto.indexOf(inf) + inf.size());
}

QString Trocar(const Documento& d, const QString& por) {
    const QString original = Inf(d) + Sig(d);
    EXPECT_TRUE(d.texto.contains(original)) << d.nome;
    return QString(d.texto).replace(original, por);
}

// A copy of the signed element with another Id (or the same) and another value.
QString Falso(const Documento& d, bool mesmoId) {
    QString f = Inf(d);
    if (!mesmoId) {
        const int i = f.indexOf(QStringLiteral("Id=\"")) + 4;
        const int fim = f.indexOf(QLatin1Char('"'), i) - 1;
        f[fim] = f.at(fim) == QLatin1Char('9') ? QLatin1Char('8') : QLatin1Char('9');
    }
    static const QRegularExpression nome(QStringLiteral("<xNome>[^<]*</xNome>"));
    static const QRegularExpression motivo(QStringLiteral("<xMotivo>[^<]*</xMotivo>"));
    f.replace(nome, QStringLiteral("<xNome>FORJADO</xNome>"));
    f.replace(motivo, QStringLiteral("<xMotivo>FORJADO</xMotivo>"));
    return f;
}

struct Adulteracao {
    const char* nome;
    QString (*fazer)(const Documento& d);
    const char* recusa;  // part of the refusal; null: only the digest can tell
};

const Adulteracao kAdulteracoes[] = {
    {"WrappedWithAnotherId",
     [](const Documento& d) {
         return Trocar(d, Falso(d, false) + "<x>" + Inf(d) + Sig(d) + "</x>");
     },
     "Documento assinado recusado: há 2 elementos <"},
    {"ForgedFirst", [](const Documento& d) { return Trocar(d, Falso(d, false) + Inf(d) + Sig(d)); },
     "Documento assinado recusado: há 2 elementos <"},
    {"WrappedWithTheSameId",
     [](const Documento& d) {
         return Trocar(d, Falso(d, true) + "<x>" + Inf(d) + Sig(d) + "</x>");
     },
     "Documento assinado recusado: há 2 elementos <"},
    {"MovedIntoTheSignaturesObject",
     [](const Documento& d) {
         QString sig = Sig(d);
         sig.insert(sig.lastIndexOf(QStringLiteral("</Signature>")),
                    "<Object>" + Inf(d) + "</Object>");
         return Trocar(d, Falso(d, false) + sig);
     },
     "Documento assinado recusado"},
    {"TwoDocumentsUnderAnExtraRoot",
     [](const Documento& d) {
         QString corpo = d.texto;
         corpo.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
         QString outro = corpo;
         outro.replace(Inf(d), Falso(d, false));
         return "<lote xmlns=\"http://www.sped.fazenda.gov.br/nfse\">" + outro + corpo + "</lote>";
     },
     "Documento assinado recusado: a raiz <lote>"},
    {"ForeignNamespaceSibling",
     [](const Documento& d) {
         return Trocar(
             d, Falso(d, false) + "<o:x xmlns:o=\"urn:outro\">" + Inf(d) + Sig(d) + "</o:x>");
     },
     "está fora do namespace"},
    {"ValueChanged",
     [](const Documento& d) {
         // The minutes of the first date and time it holds.
         QString inf = Inf(d);
         static const QRegularExpression data(
             QStringLiteral("<dh[A-Za-z]+>\\d{4}-\\d\\d-\\d\\dT\\d\\d:"));
         const QRegularExpressionMatch m = data.match(inf);
         EXPECT_TRUE(m.hasMatch());
         const int i = static_cast<int>(m.capturedEnd());
         inf[i] = inf.at(i) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
         return Trocar(d, inf + Sig(d));
     },
     nullptr},
};

class DocumentoAssinadoNacional : public teste::EmissaoNacional {
protected:
    void SetUp() override {
        EmissaoNacional::SetUp();
        c_.Configuracoes().Geral().Emitente.CNPJ = QStringLiteral("12.345.678/0001-95");
    }
    // The NFS-e the fake authorised for a DPS the component signed and sent, and the DPS as
    // sent.
    void Emitida(QString& nfse, QString& dps) {
        TNotaFiscal& n = Nota();
        n.NFSe().Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("11.222.333/0001-81");
        n.NFSe().Tomador.RazaoSocial = QStringLiteral("TOMADOR ORIGINAL LTDA");
        TNFSeEmiteResponse& r = Emitir();
        ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
        ASSERT_EQ(srv_->Autorizadas().size(), 1u);
        nfse = QString::fromUtf8(srv_->Autorizadas()[0].nfse);
        for (const auto& p : srv_->Pedidos())
            if (p.metodo == "POST" && !p.membro.isEmpty())
                dps = QString::fromUtf8(p.membro);
        ASSERT_TRUE(dps.contains(QStringLiteral("<Signature")));
    }
    // The cancellation event the fake registered for the note.
    QString Evento(const QString& chave) {
        TInfEvento inf;
        TpedRegEvento& p = inf.pedRegEvento();
        p.tpAmb = 1;
        p.verAplic = QStringLiteral("BO1");
        p.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
        p.chNFSe = chave;
        p.tpEvento = TtpEvento::teCancelamento;
        p.cMotivo = 1;
        p.xMotivo = QStringLiteral("Erro na emissao do documento");
        c_.EnviarEvento(inf);
        EXPECT_TRUE(c_.WebService().EnviarEvento().Sucesso)
            << Codigos(c_.WebService().EnviarEvento().Erros()).toStdString();
        const auto eventos = srv_->Eventos();
        return eventos.empty() ? QString() : QString::fromUtf8(eventos.back().evento);
    }
    // The list's answer: empty when read, else the refusal; the taker's name read.
    QString Ler(const QString& texto, QString* tomador = nullptr) {
        c_.NotasFiscais().Clear();
        try {
            c_.NotasFiscais().LoadFromString(texto, false);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        if (tomador && c_.NotasFiscais().Count() > 0)
            *tomador = c_.NotasFiscais().Items(0).NFSe().Tomador.RazaoSocial;
        return QString();
    }
};

TEST_F(DocumentoAssinadoNacional, ReshapedCopiesAreRefusedByTheCheckAndByTheReaders) {
    QString nfse, dps;
    Emitida(nfse, dps);
    const QString chave = QString::fromStdString(srv_->Autorizadas()[0].chave);
    ASSERT_EQ(chave.size(), 50);
    const QString evento = Evento(chave);
    ASSERT_TRUE(evento.contains(QStringLiteral("<pedRegEvento")));

    const Documento documentos[] = {
        {"DPS", "infDPS", dps},
        {"NFSe", "infNFSe", nfse},
        {"DPS inside the NFSe", "infDPS", nfse},
        {"event", "infEvento", evento},
        {"request inside the event", "infPedReg", evento},
    };
    dfe::TDFeSSL& ssl = c_.SSL();
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.nome);
        QString msg;
        ASSERT_TRUE(ssl.VerificarAssinatura(d.texto, msg, d.inf)) << msg.toStdString();
        const bool nota =
            d.inf != QLatin1String("infEvento") && d.inf != QLatin1String("infPedReg");
        QString tomador;
        if (nota) {
            ASSERT_EQ(Ler(d.texto, &tomador), QString());
            ASSERT_EQ(tomador, QStringLiteral("TOMADOR ORIGINAL LTDA"));
        }
        for (const Adulteracao& a : kAdulteracoes) {
            SCOPED_TRACE(a.nome);
            const QString adulterado = a.fazer(d);
            ASSERT_NE(adulterado, d.texto);
            EXPECT_FALSE(ssl.VerificarAssinatura(adulterado, msg, d.inf));
            if (a.recusa) {
                EXPECT_TRUE(msg.contains(QString::fromUtf8(a.recusa))) << msg.toStdString();
            }
            // Without naming the element the layout still decides.
            EXPECT_FALSE(ssl.VerificarAssinatura(adulterado, msg));
            QString recusa;
            if (nota) {
                QString lido;
                recusa = Ler(adulterado, &lido);
                if (!a.recusa) {
                    EXPECT_EQ(recusa, QString());
                    continue;
                }
                EXPECT_TRUE(recusa.contains(QString::fromUtf8(a.recusa)))
                    << recusa.toStdString() << " read: " << lido.toStdString();
                EXPECT_NE(lido, QStringLiteral("FORJADO"));
            } else if (a.recusa) {
                dfe::ConferirDocumentoAssinado(
                    adulterado.toUtf8(),
                    *dfe::FormaAssinada(QStringLiteral("infEvento"),
                                        QStringLiteral("http://www.sped.fazenda.gov.br/nfse")),
                    recusa);
                EXPECT_TRUE(recusa.contains(QString::fromUtf8(a.recusa))) << recusa.toStdString();
            }
        }
    }
}

// The NFS-e of another DPS than the one its infNFSe holds, or one whose DPS lost its place
// inside infNFSe, is refused whole.
TEST_F(DocumentoAssinadoNacional, TheNfseHoldsItsDpsWhereTheLayoutPutsIt) {
    QString nfse, dps;
    Emitida(nfse, dps);
    const QString dentro = Entre(nfse, "<DPS", "</DPS>");
    QString msg;
    // The DPS moved beside infNFSe.
    QString fora = QString(nfse).remove(dentro);
    fora.replace(QStringLiteral("</NFSe>"), dentro + QStringLiteral("</NFSe>"));
    EXPECT_FALSE(c_.SSL().VerificarAssinatura(fora, msg, QStringLiteral("infDPS")));
    EXPECT_TRUE(msg.contains(QString::fromUtf8("Documento assinado recusado")))
        << msg.toStdString();
    EXPECT_TRUE(Ler(fora).contains(QString::fromUtf8("Documento assinado recusado")));
    // No DPS at all.
    const QString semDps = QString(nfse).remove(dentro);
    EXPECT_FALSE(c_.SSL().VerificarAssinatura(semDps, msg, QStringLiteral("infNFSe")));
    EXPECT_TRUE(msg.contains(QString::fromUtf8("há 0 elementos <DPS>"))) << msg.toStdString();
}

// ---- texts beyond the schema ----

// A name over the schema's maximum, 301 characters or 50 MB, is refused by the list naming the
// element; invalid UTF-8 in a file is refused naming its element, not read as U+FFFD.
TEST_F(DocumentoAssinadoNacional, TextsBeyondTheSchemaAreRefusedNamingTheElement) {
    QString nfse, dps;
    Emitida(nfse, dps);
    static const QRegularExpression nome(QStringLiteral("<xNome>[^<]*</xNome>"));
    const QString original = nome.match(dps).captured();
    ASSERT_FALSE(original.isEmpty());
    for (const qsizetype tamanho : {qsizetype(301), qsizetype(50) * 1024 * 1024}) {
        SCOPED_TRACE(tamanho);
        const QString texto = QString(dps).replace(
            original, "<xNome>" + QString(tamanho, QLatin1Char('A')) + "</xNome>");
        const QString recusa = Ler(texto);
        EXPECT_TRUE(recusa.startsWith("Texto de <DPS/infDPS/")) << recusa.left(200).toStdString();
        EXPECT_TRUE(recusa.endsWith(QStringLiteral("/xNome> com %1 caracteres; o leiaute admite "
                                                   "no máximo 300")
                                        .arg(tamanho)))
            << recusa.left(200).toStdString();
        EXPECT_EQ(c_.NotasFiscais().Count(), 0);
        // The same from a file: refused from its bytes, before they are decoded.
        QTemporaryDir pasta;
        const QString longo = pasta.filePath("dps.xml");
        dfe::testing::FabricaCertificados::Gravar(longo, texto.toUtf8());
        QString recusaArquivo;
        try {
            c_.NotasFiscais().LoadFromFile(longo, false);
        } catch (const std::exception& e) {
            recusaArquivo = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(recusaArquivo, recusa);
        EXPECT_EQ(c_.NotasFiscais().Count(), 0);
    }
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("nfse.xml");
    QByteArray bytes = nfse.toUtf8();
    bytes.replace(original.toUtf8(), "<xNome>PRESTADORA \xC3\x28</xNome>");
    dfe::testing::FabricaCertificados::Gravar(arquivo, bytes);
    c_.NotasFiscais().Clear();
    QString utf8;
    try {
        c_.NotasFiscais().LoadFromFile(arquivo, false);
    } catch (const std::exception& e) {
        utf8 = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(utf8.startsWith("Texto UTF-8 inválido no elemento <xNome>")) << utf8.toStdString();
    EXPECT_EQ(c_.NotasFiscais().Count(), 0);
}

// ---- documents from outside ----

// The NFS-e list trusts an NFS-e when the authority's signature chains to a trusted authority
// and the DPS inside it was signed with the provider's own certificate, valid at emission and
// chained the same way; each other signer of the DPS is refused with its reason.
TEST_F(DocumentoAssinadoNacional, TheListTrustsOnlyTheProvidersChainAndTheAuthoritys) {
    QString nfse, dps;
    Emitida(nfse, dps);
    // The office trusts the test authority that certifies the national authority and the
    // companies alike, as an office trusts ICP-Brasil.
    dfe::testing::FabricaCertificados& empresas = teste::FabricaAutoridadeNacional();
    c_.SSL().Confianca().SetPastaAdicional(empresas.Pasta());

    const QString semAssinatura =
        dps.left(dps.indexOf(QStringLiteral("<Signature"))) + QStringLiteral("</DPS>");
    dfe::testing::PedidoCertificado proprio;
    proprio.commonName = "PRESTADOR TESTE LTDA:12345678000195";
    proprio.inicioDias = -3650;
    dfe::testing::PedidoCertificado outraEmpresa = proprio;
    outraEmpresa.commonName = "OUTRA EMPRESA LTDA:99888777000100";
    dfe::testing::PedidoCertificado vencido = proprio;
    vencido.fimDias = -400;
    static dfe::testing::FabricaCertificados desconhecida;
    struct Caso {
        const char* nome;
        QByteArray pfx;
        const char* recusa;
    };
    const Caso casos[] = {
        {"the provider's own", empresas.Gerar(proprio, "1234").pfx, nullptr},
        {"another company's", empresas.Gerar(outraEmpresa, "1234").pfx, "não pertence ao emitente"},
        {"self-signed", empresas.GerarAutoassinado(proprio, "1234").pfx,
         "não tem cadeia até uma autoridade confiável"},
        {"expired before emission", empresas.Gerar(vencido, "1234").pfx,
         "fora da validade na data do documento"},
        {"of an authority outside the trust folder", desconhecida.Gerar(proprio, "1234").pfx,
         "não tem cadeia até uma autoridade confiável"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dfe::TDFeSSL assinante;
        teste::PrepararAssinante(assinante, caso.pfx);
        const QByteArray assinada =
            assinante.Assinar(semAssinatura, QStringLiteral("DPS"), QStringLiteral("infDPS"))
                .toUtf8();
        std::string chave;
        const QString nota = QString::fromUtf8(teste::AssinarComoAutoridade(
            testing::ServicoNacionalFake::MontarNfse(assinada, 7, chave)));
        for (const QString& texto : {nota, QString::fromUtf8(assinada)}) {
            SCOPED_TRACE(texto.left(40).toStdString());
            ASSERT_EQ(Ler(texto), QString());
            QString erros;
            const bool ok = c_.NotasFiscais().VerificarAssinaturaExterna(erros);
            if (!caso.recusa) {
                EXPECT_TRUE(ok) << erros.toStdString();
                continue;
            }
            EXPECT_FALSE(ok);
            EXPECT_TRUE(erros.contains(QString::fromUtf8(caso.recusa))) << erros.toStdString();
        }
    }

    // An NFS-e signed by an authority nobody here trusts, around the provider's own DPS.
    dfe::TDFeSSL falsa;
    falsa.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    falsa.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    dfe::testing::PedidoCertificado autoridade;
    autoridade.commonName = "RECEITA FEDERAL NFSE TESTE:00394460005887";
    autoridade.inicioDias = -3650;
    falsa.SetDadosPFX(desconhecida.Gerar(autoridade, "1234").pfx);
    falsa.SetSenha("1234");
    dfe::TDFeSSL proprioSsl;
    teste::PrepararAssinante(proprioSsl, casos[0].pfx);
    std::string chave;
    const QByteArray montada = testing::ServicoNacionalFake::MontarNfse(
        proprioSsl.Assinar(semAssinatura, QStringLiteral("DPS"), QStringLiteral("infDPS")).toUtf8(),
        8, chave);
    const QString forjada = falsa.Assinar(QString::fromUtf8(montada), QStringLiteral("NFSe"),
                                          QStringLiteral("infNFSe"));
    ASSERT_EQ(Ler(forjada), QString());
    QString erros;
    EXPECT_FALSE(c_.NotasFiscais().VerificarAssinaturaExterna(erros));
    EXPECT_TRUE(erros.contains(QString::fromUtf8("não tem cadeia até uma autoridade confiável")))
        << erros.toStdString();
}

// The NFS-e's authority part counts only when its signer is a pinned holder of the national
// environment (the shipped ones and those the configuration adds); the provider's, the taker's
// or another company's certificate never does, chained as it is. A signer not pinned counts only
// when the national service's query by key answers the same NFS-e.
TEST_F(DocumentoAssinadoNacional, TheAuthorityIsAPinnedHolderOrConfirmedByTheService) {
    QString nfse, dps;
    Emitida(nfse, dps);
    // A note the service issued for the bench's own company, whose DPS its certificate signed.
    c_.NotasFiscais().Clear();
    c_.Configuracoes().Geral().Emitente.CNPJ = QStringLiteral("11.222.333/0001-81");
    TNotaFiscal& propria = Nota(QStringLiteral("43"));
    propria.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("11.222.333/0001-81");
    propria.NFSe().DataEmissao =
        platform::base::DateTimeToTDateTime(QDateTime::currentDateTime().addSecs(-60));
    ASSERT_TRUE(Emitir().Sucesso);
    ASSERT_EQ(srv_->Autorizadas().size(), 2u);
    const QString emitida = QString::fromUtf8(srv_->Autorizadas()[1].nfse);
    // The office trusts the companies' authorities and the national one.
    dfe::testing::FabricaCertificados& fabrica = teste::FabricaAutoridadeNacional();
    QTemporaryDir confianca;
    for (const auto& [origem, nome] : {std::pair{testing::Pki().clientes.CaFile(), "empresas.pem"},
                                       std::pair{fabrica.CaFile(), "nacional.pem"}})
        ASSERT_TRUE(QFile::copy(origem, confianca.filePath(QString::fromLatin1(nome))));
    c_.SSL().Confianca().SetPastaAdicional(confianca.path());
    const QString semAssinatura =
        dps.left(dps.indexOf(QStringLiteral("<Signature"))) + QStringLiteral("</DPS>");
    const auto assinante = [&fabrica](const char* titular) {
        dfe::testing::PedidoCertificado p;
        p.commonName = titular;
        p.inicioDias = -3650;
        auto ssl = std::make_unique<dfe::TDFeSSL>();
        teste::PrepararAssinante(*ssl, fabrica.Gerar(p, "1234").pfx);
        return ssl;
    };
    const auto prestador = assinante("PRESTADOR TESTE LTDA:12345678000195");
    const auto tomador = assinante("TOMADOR ORIGINAL LTDA:11222333000181");
    const auto outra = assinante("OUTRA EMPRESA LTDA:99888777000100");
    const QByteArray dpsPropria =
        prestador->Assinar(semAssinatura, QStringLiteral("DPS"), QStringLiteral("infDPS")).toUtf8();
    std::string chave;
    const QByteArray montada = testing::ServicoNacionalFake::MontarNfse(dpsPropria, 9, chave);
    const auto assinada = [&montada](dfe::TDFeSSL& ssl) {
        return ssl.Assinar(QString::fromUtf8(montada), QStringLiteral("NFSe"),
                           QStringLiteral("infNFSe"));
    };
    // The holder added as config.ini writes it.
    const QStringList fixado = ListaDeCNPJs(QStringLiteral("00.394.460/0058-87"));
    const QString naoAutoridade = QString::fromUtf8("não é da autoridade da NFS-e");
    const QString naoConfirmada = QStringLiteral("A SEFIN não confirmou a NFS-e da chave ");
    const struct {
        const char* nome;
        QString texto;
        QStringList titulares;
        bool aceita;
        const char* recusa;
    } kCasos[] = {
        {"assinada pelo prestador", assinada(*prestador), fixado, false, "12345678000195"},
        {"assinada pelo tomador", assinada(*tomador), fixado, false, "11222333000181"},
        {"assinada por outra empresa", assinada(*outra), fixado, false, "99888777000100"},
        {"assinada pela autoridade fixada", assinada(teste::AutoridadeNacional()), fixado, true,
         nullptr},
        {"autoridade não fixada, nota que a SEFIN não conhece",
         assinada(teste::AutoridadeNacional()),
         {},
         false,
         "00394460005887"},
        {"autoridade não fixada, nota que a SEFIN confirma", emitida, {}, true, nullptr},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        c_.Configuracoes().Geral().TitularesAutoridade = c.titulares;
        ASSERT_EQ(Ler(c.texto), QString());
        const size_t antes = srv_->Pedidos().size();
        QString erros;
        EXPECT_EQ(c_.NotasFiscais().VerificarAssinaturaExterna(erros), c.aceita)
            << erros.toStdString();
        // The list checked is the one read, whatever the query found.
        ASSERT_EQ(c_.NotasFiscais().Count(), 1);
        EXPECT_TRUE(c_.NotasFiscais().Items(0).XmlNfse().contains(
            c.texto.mid(c.texto.indexOf(QStringLiteral("<NFSe")))));
        const auto pedidos = srv_->Pedidos();
        const bool consultou = pedidos.size() > antes && pedidos.back().metodo == "GET" &&
                               pedidos.back().path.find("/nfse/") != std::string::npos;
        // A pinned holder needs no query; any other signer is asked of the service.
        EXPECT_EQ(consultou, !(c.aceita && !c.titulares.isEmpty()));
        if (c.aceita)
            continue;
        EXPECT_TRUE(erros.contains(naoAutoridade)) << erros.toStdString();
        EXPECT_TRUE(erros.contains(QStringLiteral("o titular ") + c.recusa)) << erros.toStdString();
        EXPECT_TRUE(erros.contains(naoConfirmada + QString::fromStdString(chave)))
            << erros.toStdString();
    }
}

}  // namespace
}  // namespace nfse::library

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"

// The code tables against the official MDF-e 3.00a schemas (here, the lowest area that may use
// the XML layer): every code the schema allows for the element reads, and every code of the
// table is one the schema allows, except the codes listed per table that the tables keep for
// stored manifests and that are never written.

namespace transport::mdfe {
namespace {

using dfe::TFxXmlDocument;
using dfe::TFxXmlNode;

QString Atributo(const TFxXmlNode& n, const char* nome) {
    const auto* a = n.Attributes().Item(QString::fromLatin1(nome));
    return a ? a->Content() : QString();
}

// The schemas of one entry point with the two type libraries the MDF-e schemas include.
class Esquemas {
public:
    explicit Esquemas(const QString& arquivo) {
        const QString pasta = bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/MDFE/3.0/");
        QStringList nomes = {arquivo, QStringLiteral("mdfeTiposBasico_v3.00.xsd"),
                             QStringLiteral("tiposGeralMDFe_v3.00.xsd")};
        nomes.removeDuplicates();
        for (const QString& nome : nomes) {
            auto doc = std::make_unique<TFxXmlDocument>();
            doc->LoadFromFile(pasta + nome);
            docs_.push_back(std::move(doc));
        }
        for (const auto& d : docs_)
            Indexar(*d->Root());
    }

    // The codes allowed by the alternatives separated by "|": "@Name" a named type, "a/b" every
    // element b inside an element a, "b" every element b of the file.
    QSet<QString> Codigos(const QString& alternativas) {
        QSet<QString> codigos;
        for (const QString& alt : alternativas.split(QLatin1Char('|'))) {
            if (alt.startsWith(QLatin1Char('@'))) {
                Tipo(alt.mid(1), codigos);
                continue;
            }
            std::vector<const TFxXmlNode*> dentro = {docs_.front()->Root()};
            const QStringList caminho = alt.split(QLatin1Char('/'));
            for (int i = 0; i + 1 < caminho.size(); ++i) {
                std::vector<const TFxXmlNode*> achados;
                for (const TFxXmlNode* n : dentro)
                    Procurar(*n, caminho[i], achados);
                dentro = achados;
            }
            for (const TFxXmlNode* n : dentro)
                Elementos(*n, caminho.last(), codigos);
        }
        return codigos;
    }

private:
    void Indexar(const TFxXmlNode& n) {
        for (int i = 0; i < n.Childrens().Count(); ++i) {
            const TFxXmlNode* filho = n.Childrens()[i];
            if (filho->LocalName() == QLatin1String("simpleType") &&
                !Atributo(*filho, "name").isEmpty())
                tipos_[Atributo(*filho, "name")] = filho;
            Indexar(*filho);
        }
    }

    void Procurar(const TFxXmlNode& n, const QString& elemento,
                  std::vector<const TFxXmlNode*>& achados) {
        for (int i = 0; i < n.Childrens().Count(); ++i) {
            const TFxXmlNode* filho = n.Childrens()[i];
            if (filho->LocalName() == QLatin1String("element") &&
                Atributo(*filho, "name") == elemento)
                achados.push_back(filho);
            Procurar(*filho, elemento, achados);
        }
    }

    void Elementos(const TFxXmlNode& n, const QString& elemento, QSet<QString>& codigos) {
        for (int i = 0; i < n.Childrens().Count(); ++i) {
            const TFxXmlNode* filho = n.Childrens()[i];
            if (filho->LocalName() == QLatin1String("element") &&
                Atributo(*filho, "name") == elemento) {
                Tipo(Atributo(*filho, "type"), codigos);
                for (int j = 0; j < filho->Childrens().Count(); ++j) {
                    const TFxXmlNode* st = filho->Childrens()[j];
                    if (st->LocalName() == QLatin1String("simpleType"))
                        Restricao(*st, codigos);
                }
            }
            Elementos(*filho, elemento, codigos);
        }
    }

    void Tipo(const QString& nome, QSet<QString>& codigos) {
        const auto it = tipos_.find(nome);
        if (it != tipos_.end())
            Restricao(*it->second, codigos);
    }

    void Restricao(const TFxXmlNode& simpleType, QSet<QString>& codigos) {
        for (int i = 0; i < simpleType.Childrens().Count(); ++i) {
            const TFxXmlNode* r = simpleType.Childrens()[i];
            if (r->LocalName() != QLatin1String("restriction"))
                continue;
            Tipo(Atributo(*r, "base"), codigos);
            for (int j = 0; j < r->Childrens().Count(); ++j) {
                const TFxXmlNode* e = r->Childrens()[j];
                if (e->LocalName() == QLatin1String("enumeration"))
                    codigos.insert(Atributo(*e, "value"));
            }
        }
    }

    std::vector<std::unique_ptr<TFxXmlDocument>> docs_;
    std::map<QString, const TFxXmlNode*> tipos_;
};

struct Caso {
    const char* tabela;
    const char* arquivo;
    const char* elemento;
    std::function<QString(int)> paraCodigo;
    int membros;
    std::function<bool(const QString&)> le;  // the code reads as some member
    QSet<QString> foraDoEsquema;             // codes kept although the schema refuses them
};

template <typename E>
Caso C(const char* tabela, const char* arquivo, const char* elemento, QString (*toStr)(E),
       E (*strTo)(bool&, const QString&), int membros, QSet<QString> foraDoEsquema = {}) {
    return {tabela,
            arquivo,
            elemento,
            [toStr](int i) { return toStr(static_cast<E>(i)); },
            membros,
            [strTo](const QString& s) {
                bool ok = false;
                strTo(ok, s);
                return ok;
            },
            std::move(foraDoEsquema)};
}

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.tabela;
}

class TabelasMDFeContraOEsquema : public ::testing::TestWithParam<Caso> {};

TEST_P(TabelasMDFeContraOEsquema, SameCodesAsThePublishedLayout) {
    const Caso& c = GetParam();
    Esquemas esquemas(QString::fromLatin1(c.arquivo));
    const QSet<QString> doEsquema = esquemas.Codigos(QString::fromLatin1(c.elemento));
    ASSERT_FALSE(doEsquema.isEmpty()) << c.elemento;
    for (const QString& codigo : doEsquema)
        EXPECT_TRUE(c.le(codigo)) << c.tabela << " does not read " << codigo.toStdString();
    for (int i = 0; i < c.membros; ++i) {
        const QString codigo = c.paraCodigo(i);
        if (codigo.isEmpty() || c.foraDoEsquema.contains(codigo))
            continue;  // the empty code is the absent tag
        EXPECT_TRUE(doEsquema.contains(codigo))
            << c.tabela << " writes " << codigo.toStdString() << ", which the schema refuses";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mdfe, TabelasMDFeContraOEsquema,
    ::testing::Values(
        C("TTpEmitenteMDFe", "mdfeTiposBasico_v3.00.xsd", "@TEmit", TpEmitenteToStr,
          StrToTpEmitente, 3),
        C("TModalMDFe", "mdfeTiposBasico_v3.00.xsd", "@TModalMD", ModalToStr, StrToModal, 4),
        // "0" (none) is the absent tpTransp.
        C("TTransportadorMDFe", "mdfeTiposBasico_v3.00.xsd", "@TTransp", TransportadorToStr,
          StrToTransportador, 4, {"0"}),
        C("TRspSegMDFe", "mdfeTiposBasico_v3.00.xsd", "respSeg", RspSegToStr, StrToRspSeg, 2),
        C("TCarga", "mdfeTiposBasico_v3.00.xsd", "prodPred/tpCarga", CargaToStr, StrToCarga, 12),
        C("TIndPag", "mdfeModalRodoviario_v3.00.xsd", "indPag", IndPagToStr, StrToIndPag, 2),
        C("TIndPag (pagamento)", "evPagtoOperMDFe_v3.00.xsd", "indPag", IndPagToStr, StrToIndPag,
          2),
        C("TComp", "mdfeModalRodoviario_v3.00.xsd", "tpComp", CompToStr, StrToComp, 5),
        C("TComp (alteracao)", "evAlteracaoPagtoServMDFe_v3.00.xsd", "tpComp", CompToStr, StrToComp,
          5),
        // 3.00a accepts only TAG and plate reading; coupon and card stay readable.
        C("TtpValePed", "mdfeModalRodoviario_v3.00.xsd", "tpValePed", tpValePedToStr,
          StrTotpValePed, 5, {"02", "03"}),
        C("TcategCombVeic", "mdfeModalRodoviario_v3.00.xsd", "categCombVeic", categCombVeicToStr,
          StrTocategCombVeic, 11),
        C("TtpAntecip", "mdfeModalRodoviario_v3.00.xsd", "tpAntecip", tpAntecipToStr,
          StrTotpAntecip, 4),
        // tiNao is the absent tag.
        C("indAltoDesemp", "mdfeModalRodoviario_v3.00.xsd", "indAltoDesemp", IndAltoDesempToStr,
          StrToIndAltoDesemp, 2)));

// The descEvento of each MDF-e event request is one the event's schema accepts.
TEST(EventosMDFeContraOEsquema, DescEventoIsAcceptedByTheEventSchema) {
    const struct {
        dfe::TFxTipoEvento tipo;
        const char* arquivo;
    } casos[] = {
        {dfe::TFxTipoEvento::teCancelamento, "evCancMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teEncerramento, "evEncMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teInclusaoCondutor, "evIncCondutorMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teInclusaoDFe, "evInclusaoDFeMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::tePagamentoOperacao, "evPagtoOperMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teConfirmaServMDFe, "evConfirmaServMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe_v3.00.xsd"},
    };
    for (const auto& c : casos) {
        Esquemas esquemas(QString::fromLatin1(c.arquivo));
        const QSet<QString> aceitos = esquemas.Codigos(QStringLiteral("descEvento"));
        ASSERT_FALSE(aceitos.isEmpty()) << c.arquivo;
        EXPECT_TRUE(aceitos.contains(DescEvento(c.tipo)))
            << c.arquivo << " refuses " << DescEvento(c.tipo).toStdString();
    }
}

}  // namespace
}  // namespace transport::mdfe

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"

// The code tables against the official CT-e 4.00 schemas (here, the lowest area that may use
// the XML layer): every code the schema allows for the element reads, and every code of the
// table is one the schema allows, except the codes of the older layouts that 4.00 dropped
// (listed per table).

namespace transport::cte {
namespace {

using dfe::TFxXmlDocument;
using dfe::TFxXmlNode;

QString Atributo(const TFxXmlNode& n, const char* nome) {
    const auto* a = n.Attributes().Item(QString::fromLatin1(nome));
    return a ? a->Content() : QString();
}

// The schemas of one entry point with the two type libraries the CT-e schemas include.
class Esquemas {
public:
    explicit Esquemas(const QString& arquivo) {
        const QString pasta = bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/CTe-PL400-RTC/");
        QStringList nomes = {arquivo, QStringLiteral("cteTiposBasico_v4.00.xsd"),
                             QStringLiteral("tiposGeralCTe_v4.00.xsd")};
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
    QSet<QString> antigos;                   // codes of the older layouts only
};

template <typename E>
Caso C(const char* tabela, const char* arquivo, const char* elemento, QString (*toStr)(E),
       E (*strTo)(bool&, const QString&), int membros, QSet<QString> antigos = {}) {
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
            std::move(antigos)};
}

template <typename E>
Caso CI(const char* tabela, const char* arquivo, const char* elemento, QString (*toStr)(E),
        E (*strTo)(const QString&), int membros) {
    return {tabela,
            arquivo,
            elemento,
            [toStr](int i) { return toStr(static_cast<E>(i)); },
            membros,
            [strTo](const QString& s) {
                try {
                    strTo(s);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            },
            {}};
}

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.tabela;
}

class TabelasContraOEsquema : public ::testing::TestWithParam<Caso> {};

TEST_P(TabelasContraOEsquema, SameCodesAsThePublishedLayout) {
    const Caso& c = GetParam();
    Esquemas esquemas(QString::fromLatin1(c.arquivo));
    const QSet<QString> doEsquema = esquemas.Codigos(QString::fromLatin1(c.elemento));
    ASSERT_FALSE(doEsquema.isEmpty()) << c.elemento;
    for (const QString& codigo : doEsquema)
        EXPECT_TRUE(c.le(codigo)) << c.tabela << " does not read " << codigo.toStdString();
    for (int i = 0; i < c.membros; ++i) {
        const QString codigo = c.paraCodigo(i);
        if (codigo.isEmpty() || c.antigos.contains(codigo))
            continue;  // the empty code is the absent tag
        EXPECT_TRUE(doEsquema.contains(codigo))
            << c.tabela << " writes " << codigo.toStdString() << ", which the schema refuses";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cte, TabelasContraOEsquema,
    ::testing::Values(
        C("TModeloCTe", "cteTiposBasico_v4.00.xsd", "@TModCT|@TModCTOS|@TModGTVe", ModeloCTeToStr,
          StrToModeloCTe, 4),
        // Annulment (2) is no longer a kind of its own in 4.00.
        C("TTipoCTe", "cteTiposBasico_v4.00.xsd", "tpCTe", TipoCTeToStr, StrToTipoCTe, 7, {"2"}),
        C("TTipoServico", "cteTiposBasico_v4.00.xsd", "tpServ", TipoServicoToStr, StrToTipoServico,
          9),
        C("TRetira", "cteTiposBasico_v4.00.xsd", "retira", RetiraToStr, StrToRetira, 2),
        C("TTomador", "cteTiposBasico_v4.00.xsd", "toma", TomadorToStr, StrToTomador, 5),
        // -1 is the schedule not informed: the group is not written.
        C("TTipoDataPeriodo", "cteTiposBasico_v4.00.xsd", "tpPer", TipoDataPeriodoToStr,
          StrToTipoDataPeriodo, 6, {"-1"}),
        C("TTipoHorarioIntervalo", "cteTiposBasico_v4.00.xsd", "tpHor", TipoHorarioIntervaloToStr,
          StrToTipoHorarioIntervalo, 6, {"-1"}),
        C("TTipoDocumento", "cteTiposBasico_v4.00.xsd", "infOutros/tpDoc", TipoDocumentoToStr,
          StrToTipoDocumento, 5),
        // 4.00 keeps the previous documents 07 to 13 and drops the others.
        C("TTipoDocumentoAnterior", "cteTiposBasico_v4.00.xsd", "idDocAntPap/tpDoc",
          TipoDocumentoAnteriorToStr, StrToTipoDocumentoAnterior, 15,
          {"00", "01", "02", "03", "04", "05", "06", "99"}),
        // 4.00 keeps only the issuer and the taker as insurance responsible.
        C("TRspSeg", "cteTiposBasico_v4.00.xsd", "respSeg", RspSegToStr, StrToRspSeg, 6,
          {"0", "1", "2", "3"}),
        C("TEspecie", "cteTiposBasico_v4.00.xsd", "tpEspecie", EspecieToStr, StrToEspecie, 4),
        C("TtpNumerario", "cteTiposBasico_v4.00.xsd", "tpNumerario", tpNumerarioToStr,
          StrTotpNumerario, 2),
        C("TtpComp", "cteTiposBasico_v4.00.xsd", "tpComp", tpCompToStr, StrTotpComp, 6),
        C("TCRT", "cteTiposBasico_v4.00.xsd", "CRT", CRTCTeToStr, StrToCRTCTe, 5),
        C("TtpPrest", "cteTiposBasico_v4.00.xsd", "tpPrest", tpPrestToStr, StrTotpPrest, 2),
        C("TDirecao", "cteModalAquaviario_v4.00.xsd", "direc", DirecaoToStr, StrToDirecao, 4),
        C("TTipoTrafego", "cteModalFerroviario_v4.00.xsd", "tpTraf", TipoTrafegoToStr,
          StrToTipoTrafego, 4),
        C("TTrafegoMutuo", "cteModalFerroviario_v4.00.xsd", "respFat", TrafegoMutuoToStr,
          StrToTrafegoMutuo, 2),
        C("TindNegociavel", "cteMultiModal_v4.00.xsd", "indNegociavel", indNegociavelToStr,
          StrToindNegociavel, 2),
        C("TpInfManu", "cteModalAereo_v4.00.xsd", "cInfManu", pInfManuToStr, StrTopInfManu, 16),
        C("TpUniMed", "cteModalAereo_v4.00.xsd", "uniAP", pUniMedToStr, StrTopUniMed, 5),
        C("TtpFretamento", "cteModalRodoviarioOS_v4.00.xsd", "tpFretamento", tpFretamentoToStr,
          StrTotpFretamento, 3),
        C("TtpMotivo", "evIECTe_v4.00.xsd", "tpMotivo", tpMotivoToStr, StrTotpMotivo, 4),
        CI("TModeloNF", "cteTiposBasico_v4.00.xsd", "@TModNF", ModeloNFToStr, StrToModeloNF, 2),
        CI("TclassDuto", "cteModalDutoviario_v4.00.xsd", "classDuto", classDutoToStr,
           StrToclassDuto, 4),
        CI("TtpContratacao", "cteModalDutoviario_v4.00.xsd", "tpContratacao", tpContratacaoToStr,
           StrTotpContratacao, 4)));

}  // namespace
}  // namespace transport::cte

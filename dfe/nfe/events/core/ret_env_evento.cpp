#include "dfe/nfe/events/core/ret_env_evento.h"

#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {

using namespace dfe::mensagens;

namespace {

using T = TFxTipoCampo;

TDateTime DataHoraDe(const TFxXmlNode* no, const char* nome) {
    const QDateTime dh = DataHora(no, QString::fromLatin1(nome));
    return dh.isValid() ? platform::base::DateTimeToTDateTime(dh) : 0;
}

TDateTime DataDe(const TFxXmlNode* no, const char* nome) {
    const TFxXmlNode* f = no ? Filho(no, QString::fromLatin1(nome)) : nullptr;
    const QDateTime d = ObterConteudoTag(f, T::tcDat).toDateTime();
    return d.isValid() ? platform::base::DateToTDateTime(d.date()) : 0;
}

double Decimal(const TFxXmlNode* no, const char* nome) {
    const TFxXmlNode* f = no ? Filho(no, QString::fromLatin1(nome)) : nullptr;
    return f ? ObterConteudoTag(f, T::tcDe6).toDouble() : 0;
}

Currency Moeda(const TFxXmlNode* no, const char* nome) {
    return Currency::Parse(Texto(no, QString::fromLatin1(nome))).value_or(Currency());
}

QString Txt(const TFxXmlNode* no, const char* nome) {
    return Texto(no, QString::fromLatin1(nome));
}

int Int(const TFxXmlNode* no, const char* nome) {
    return Inteiro(no, QString::fromLatin1(nome));
}

QString CNPJouCPF(const TFxXmlNode* no) {
    const QString cnpj = Txt(no, "CNPJ");
    return cnpj.isEmpty() ? Txt(no, "CPF") : cnpj;
}

// Repeated groups match their names exactly and count their items from their nItem attribute,
// else from their position.
TFxXmlNodeArray Todos(const TFxXmlNode* no, const char* nome) {
    return no->Childrens().FindAll(QString::fromLatin1(nome));
}

int NumeroItem(const TFxXmlNode* g, int posicao) {
    bool ok = false;
    const int n = Atributo(g, QStringLiteral("nItem")).toInt(&ok);
    return ok ? n : posicao;
}

// A code converted by its table only when the element has text.
template <typename E, typename F>
void Codigo(const TFxXmlNode* no, const char* nome, E& destino, F conversao) {
    const QString t = Txt(no, nome);
    if (t.isEmpty())
        return;
    bool ok = false;
    const E v = conversao(ok, t);
    if (ok)
        destino = v;
}

// The item groups of the tax-reform events: item number, IBS and CBS values, then what each
// group adds (usually its stock control's quantity and unit).
template <typename Lista, typename F>
void LerItensIbsCbs(const TFxXmlNode* det, const char* grupo, Lista& lista, F resto) {
    int pos = 0;
    for (const TFxXmlNode* g : Todos(det, grupo)) {
        auto& i = lista.New();
        i.nItem = NumeroItem(g, ++pos);
        i.vIBS = Decimal(g, "vIBS");
        i.vCBS = Decimal(g, "vCBS");
        resto(i, g, Filho(g, QStringLiteral("gControleEstoque")));
    }
}

void LerDetalhe(const TFxXmlNode* det, TFxTipoEvento tipo, TDetEvento& d) {
    using E = TFxTipoEvento;
    d.versao = Atributo(det, QStringLiteral("versao"));
    d.descEvento = Txt(det, "descEvento");
    d.xCorrecao = Txt(det, "xCorrecao");
    d.nProt = Txt(det, "nProt");
    d.xJust = Txt(det, "xJust");
    d.verAplic = Txt(det, "verAplic");
    d.IE = Txt(det, "IE");
    d.nDoc = Txt(det, "nDoc");
    d.xNome = Txt(det, "xNome");
    d.hashComprovante = Txt(det, "hashComprovante");
    d.nProtEvento = Txt(det, "nProtEvento");
    d.idPedidoCancelado = Txt(det, "idPedidoCancelado");
    d.xJustMotivo = Txt(det, "xJustMotivo");
    d.hashTentativaEntrega = Txt(det, "hashTentativaEntrega");
    d.SetxCondUso(Txt(det, "xCondUso"));
    d.cOrgaoAutor = Int(det, "cOrgaoAutor");
    d.nTentativa = Int(det, "nTentativa");
    Codigo(det, "tpAutor", d.tpAutor, StrToTipoAutor);
    if (const QString t = Txt(det, "tpNF"); !t.isEmpty()) {
        TTipoNFe v{};
        if (TryStrToTipoNFe(t, v))
            d.tpNF = v;
    }
    Codigo(det, "tpAutorizacao", d.tpAutorizacao, StrToAutorizacao);
    bool ok = false;
    d.tpMotivo = StrTotpMotivo(ok, Txt(det, "tpMotivo"));
    d.dhEmi = DataHoraDe(det, "dhEmi");
    d.dhEntrega = DataHoraDe(det, "dhEntrega");
    d.dhHashComprovante = DataHoraDe(det, "dhHashComprovante");
    d.dhTentativaEntrega = DataHoraDe(det, "dhTentativaEntrega");
    d.dhHashTentativaEntrega = DataHoraDe(det, "dhHashTentativaEntrega");
    d.latGPS = Decimal(det, "latGPS");
    d.longGPS = Decimal(det, "longGPS");
    if (const TFxXmlNode* dest = Filho(det, QStringLiteral("dest"))) {
        d.dest.UF = Txt(dest, "UF");
        d.dest.CNPJCPF = CNPJouCPF(dest);
        d.dest.idEstrangeiro = Txt(dest, "idEstrangeiro");
        d.dest.IE = Txt(dest, "IE");
        d.vNF = Moeda(dest, "vNF");
        d.vICMS = Moeda(dest, "vICMS");
        d.vST = Moeda(dest, "vST");
    }
    if (const TFxXmlNode* aut = Filho(det, QStringLiteral("autXML")))
        d.autXML.New().CNPJCPF = CNPJouCPF(aut);
    for (const TFxXmlNode* it : Todos(det, "itemPedido")) {
        TitemPedidoCollectionItem& i = d.itemPedido.New();
        // The official schema carries the item number as an attribute.
        bool ok = false;
        i.numItem = Atributo(it, QStringLiteral("numItem")).toInt(&ok);
        if (!ok)
            i.numItem = Int(it, "numItem");
        i.qtdeItem = Moeda(it, "qtdeItem");
    }
    for (const TFxXmlNode* p : Todos(det, "detPag")) {
        TdetPagCollectionItem& i = d.detPag.New();
        if (const QString t = Txt(p, "indPag"); !t.isEmpty())
            i.indPag = StrToIndicadorPagamento(t);
        Codigo(p, "tPag", i.tPag, StrToTipoPagamento);
        i.xPag = Txt(p, "xPag");
        i.vPag = Moeda(p, "vPag");
        i.dPag = DataDe(p, "dPag");
        i.CNPJPag = Txt(p, "CNPJPag");
        i.UFPag = Txt(p, "UFPag");
        i.CNPJIF = Txt(p, "CNPJIF");
        Codigo(p, "tBand", i.tBand, StrToBandeiraCartao);
        i.cAut = Txt(p, "cAut");
        i.CNPJReceb = Txt(p, "CNPJReceb");
        i.UFReceb = Txt(p, "UFReceb");
    }

    int pos = 0;
    switch (tipo) {
        case E::teCancSubst:
            d.chNFeRef = Txt(det, "chNFeRef");
            break;
        case E::teCancGenerico:
            d.tpEventoAut = Txt(det, "tpEventoAut");
            d.nProtEvento = Txt(det, "nProtEvento");
            break;
        case E::teImporALCZFM:
            LerItensIbsCbs(det, "gConsumo", d.gConsumoZFM(),
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qtde = Decimal(e, "qtde");
                               i.gControleEstoque.unidade = Txt(e, "unidade");
                           });
            break;
        case E::tePerecPerdaRouboFurtoTranspContratFornec:
            LerItensIbsCbs(det, "gPerecimento", d.gPerecimentoForn(),
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qPerecimento = Decimal(e, "qPerecimento");
                               i.gControleEstoque.uPerecimento = Txt(e, "uPerecimento");
                               i.gControleEstoque.vIBS = Decimal(e, "vIBS");
                               i.gControleEstoque.vCBS = Decimal(e, "vCBS");
                           });
            break;
        case E::teFornecNaoRealizPagAntec:
            LerItensIbsCbs(det, "gItemNaoFornecido", d.gItemNaoFornecido(),
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qNaoFornecida = Decimal(e, "qNaoFornecida");
                               i.gControleEstoque.uNaoFornecida = Txt(e, "uNaoFornecida");
                           });
            break;
        case E::teSolicApropCredPres: {
            // The official schema's gCredPres (base vBC, the code inside gIBS and gCBS) and the
            // older gCredPresOper layout.
            const auto credito = [](const TFxXmlNode* g, const char* nome, const char* antigo,
                                    TgIBSgCBS_CredPres& c, TcCredPres& codigo) {
                const TFxXmlNode* t = Filho(g, QString::fromLatin1(nome));
                if (!t)
                    t = Filho(g, QString::fromLatin1(antigo));
                if (!t)
                    return;
                c.pCredPres = Decimal(t, "pCredPres");
                c.vCredPres = Decimal(t, "vCredPres");
                TcCredPres v{};
                if (const QString s = Txt(t, "cCredPres"); !s.isEmpty() && TryStrTocCredPres(s, v))
                    codigo = v;
            };
            TFxXmlNodeArray grupos = Todos(det, "gCredPres");
            if (grupos.empty())
                grupos = Todos(det, "gCredPresOper");
            for (const TFxXmlNode* g : grupos) {
                auto& i = d.gCredPres.New();
                i.nItem = NumeroItem(g, ++pos);
                i.vBCCredPres =
                    Filho(g, QStringLiteral("vBC")) ? Decimal(g, "vBC") : Decimal(g, "vBCCredPres");
                TcCredPres v{};
                if (const QString s = Txt(g, "cCredPres"); !s.isEmpty() && TryStrTocCredPres(s, v))
                    i.cCredPres = v;
                credito(g, "gIBS", "gIBSCredPres", i.gIBSCredPres, i.cCredPres);
                credito(g, "gCBS", "gCBSCredPres", i.gCBSCredPres, i.cCredPres);
            }
            break;
        }
        case E::teDestItemConsPessoal:
            LerItensIbsCbs(
                det, "gConsumo", d.gConsumo, [](auto& i, const TFxXmlNode* g, const TFxXmlNode* e) {
                    i.gControleEstoque.qConsumo = Decimal(e, "qConsumo");
                    i.gControleEstoque.uConsumo = Txt(e, "uConsumo");
                    if (const TFxXmlNode* r = Filho(g, QStringLiteral("DFeReferenciado"))) {
                        // The official schema names the item nItemDFeRef.
                        i.DFeReferenciado.nItem = Filho(r, QStringLiteral("nItemDFeRef"))
                                                      ? Int(r, "nItemDFeRef")
                                                      : Int(r, "nItem");
                        i.DFeReferenciado.chaveAcesso = Txt(r, "chaveAcesso");
                    }
                });
            break;
        case E::tePerecPerdaRouboFurtoTranspContratAqu:
            LerItensIbsCbs(det, "gPerecimento", d.gPerecimento,
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qPerecimento = Decimal(e, "qPerecimento");
                               i.gControleEstoque.uPerecimento = Txt(e, "uPerecimento");
                           });
            break;
        case E::teAceiteDebitoApuracaoNotaCredito:
        case E::teManifPedTransfCredIBSSucessao:
        case E::teManifPedTransfCredCBSSucessao: {
            TIndAceitacao v{};
            if (TryStrToIndAceitacao(Txt(det, "indAceitacao"), v))
                d.indAceitacao = v;
            break;
        }
        case E::teImobilizacaoItem:
            LerItensIbsCbs(det, "gImobilizacao", d.gImobilizacao,
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qImobilizado = Decimal(e, "qImobilizado");
                               i.gControleEstoque.uImobilizado = Txt(e, "uImobilizado");
                           });
            break;
        case E::teSolicApropCredCombustivel:
            LerItensIbsCbs(det, "gConsumoComb", d.gConsumoComb,
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qComb = Decimal(e, "qComb");
                               i.gControleEstoque.uComb = Txt(e, "uComb");
                           });
            break;
        case E::teSolicApropCredBensServicos:
            for (const TFxXmlNode* g : Todos(det, "gCredito")) {
                auto& i = d.gCredito.New();
                i.nItem = NumeroItem(g, ++pos);
                i.vCredIBS = Decimal(g, "vCredIBS");
                i.vCredCBS = Decimal(g, "vCredCBS");
            }
            break;
        case E::teAtualizacaoDataPrevisaoEntrega:
            d.dPrevEntrega = DataDe(det, "dPrevEntrega");
            break;
        case E::teVinculoPgto:
            if (const TFxXmlNode* g = Filho(det, QStringLiteral("gPgto"))) {
                d.pgto.tpMeioPgto = Txt(g, "tpMeioPgto");
                d.pgto.CNPJReceb = Txt(g, "CNPJReceb");
                d.pgto.CNPJBasePSP = Txt(g, "CNPJBasePSP");
                if (g->Attributes().Count() > 0)
                    d.pgto.idTransacao = Atributo(g, QStringLiteral("idTransacao"));
            }
            break;
        default:
            break;
    }
}

bool LerEvento(const TFxXmlNode* inf, TInfEvento& ev) {
    if (!inf)
        return false;
    ev.id = Atributo(inf, QStringLiteral("Id"));
    ev.SetcOrgao(Int(inf, "cOrgao"));
    LerAmbiente(inf, ev.tpAmb);
    ev.CNPJ = CNPJouCPF(inf);
    ev.chNFe = Txt(inf, "chNFe");
    ev.dhEvento = DataHoraDe(inf, "dhEvento");
    bool ok = false;
    ev.tpEvento = StrToTpEventoNFe(ok, Txt(inf, "tpEvento"));
    ev.nSeqEvento = Int(inf, "nSeqEvento");
    ev.versaoEvento = Txt(inf, "verEvento");
    if (const TFxXmlNode* det = Filho(inf, QStringLiteral("detEvento")))
        LerDetalhe(det, ev.tpEvento, ev.detEvento);
    return true;
}

}  // namespace

bool TRetEventoNFe::LerXml() {
    const auto lerResposta = [this](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        idLote = Txt(&raiz, "idLote").toLongLong();
        LerAmbiente(&raiz, tpAmb);
        verAplic = Txt(&raiz, "verAplic");
        cOrgao = Int(&raiz, "cOrgao");
        cStat = Int(&raiz, "cStat");
        xMotivo = Txt(&raiz, "xMotivo");
        for (const TFxXmlNode* ret : raiz.Childrens().FindAllAnyNs(QStringLiteral("retEvento"))) {
            const TFxXmlNode* inf = Filho(ret, QStringLiteral("infEvento"));
            if (!inf)
                continue;
            TRetInfEvento& r = retEvento.New();
            r.XML = inf->OuterXml().toUtf8();
            r.Id = Atributo(inf, QStringLiteral("Id"));
            LerAmbiente(inf, r.tpAmb);
            r.verAplic = Txt(inf, "verAplic");
            r.cOrgao = Int(inf, "cOrgao");
            r.cStat = Int(inf, "cStat");
            r.xMotivo = Txt(inf, "xMotivo");
            r.chNFe = Txt(inf, "chNFe");
            bool ok = false;
            r.tpEvento = StrToTpEventoNFe(ok, Txt(inf, "tpEvento"));
            r.xEvento = Txt(inf, "xEvento");
            r.nSeqEvento = Int(inf, "nSeqEvento");
            r.CNPJDest = Txt(inf, "CNPJDest");
            if (r.CNPJDest.isEmpty())
                r.CNPJDest = Txt(inf, "CPFDest");
            r.emailDest = Txt(inf, "emailDest");
            r.cOrgaoAutor = Int(inf, "cOrgaoAutor");
            r.dhRegEvento = DataHoraDe(inf, "dhRegEvento");
            r.nProt = Txt(inf, "nProt");
            for (const TFxXmlNode* p : inf->Childrens().FindAll(QStringLiteral("chNFePend")))
                r.chNFePend.New().ChavePend = p->Content();
        }
    };
    // The event of a processed event or a request, with its signature.
    const auto lerProcessado = [&](const TFxXmlNode& no) {
        versao = Atributo(&no, QStringLiteral("versao"));
        const TFxXmlNode* evento = Filho(&no, QStringLiteral("evento"));
        // The signature inside evento is not the root's: it stays unread.
        if (evento && LerEvento(Filho(evento, QStringLiteral("infEvento")), InfEvento))
            EventoLido = true;
        lerResposta(no);
        versao = Atributo(&no, QStringLiteral("versao"));
    };
    return LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        const QString nome = raiz.LocalName();
        if (nome == QLatin1String("procEventoNFe") || nome == QLatin1String("envEvento")) {
            lerProcessado(raiz);
        } else if (nome == QLatin1String("NFeDFe")) {
            // The combined file of the protocol query: its first processed event (or the one
            // nested inside it).
            const TFxXmlNode* pe = Filho(&raiz, QStringLiteral("procEventoNFe"));
            if (pe)
                if (const TFxXmlNode* dentro = Filho(pe, QStringLiteral("procEventoNFe")))
                    pe = dentro;
            if (pe)
                lerProcessado(*pe);
        } else if (nome == QLatin1String("retEnvEvento")) {
            lerResposta(raiz);
        } else if (nome == QLatin1String("evento")) {
            versao = Atributo(&raiz, QStringLiteral("versao"));
            EventoLido = LerEvento(Filho(&raiz, QStringLiteral("infEvento")), InfEvento);
        }
        if (const TFxXmlNode* sig = raiz.Childrens().Find(QStringLiteral("Signature")))
            LerSignature(sig, signature);
    });
}

}  // namespace dfe::nfe

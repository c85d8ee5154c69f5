/*
 * Turns manifest data into the text the DAMDFE shows: plain strings, label and value pairs, and
 * table lines whose values follow the column order. The functions read the manifest or plain
 * values, return new ones and keep nothing between calls except one constant pattern, so they can
 * be called in any order. Missing data mostly gives an empty text, a bare label or an empty list,
 * and the layout has to allow for that.
 */
#include "transport/mdfe/library/damdfe/core/textos_damdfe.h"

#include <QRegularExpression>

#include "dfe/report/core/formatos_impressao.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/format_settings.h"
#include "platform/fxutil/formatadores.h"
#include "platform/report/display_format.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"

namespace transport::mdfe {

namespace {

// QChar::isDigit also accepts decimal digits of other scripts, so the bound of 128 keeps just 0 to
// 9. "11.222.333/0001-81" becomes "11222333000181".
QString Digitos(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (c.isDigit() && c.unicode() < 128)
            r += c;
    return r;
}

// A table line for each item of the collection, in order.
template <class Colecao, class Linha>
QList<TLinhaDAMDFe> LinhasDe(const Colecao& itens, Linha linha) {
    // An empty collection gives an empty list, not a blank table line.
    QList<TLinhaDAMDFe> linhas;
    for (int i = 0; i < itens.Count(); ++i)
        linhas << linha(itens.Items(i));
    return linhas;
}

}  // namespace

// Gives five lines, or six when there is a complement. The phone line and the site and e-mail line
// are added even when their values are empty, so the block keeps its height.
QStringList LinhasEmitenteDAMDFe(const Temit& emitente, const QString& site, const QString& email) {
    const TenderEmit& e = emitente.enderEmit();
    QStringList linhas;
    QString rua = e.xLgr;
    if (!e.xBairro.isEmpty())
        rua += QStringLiteral(", ") + e.xBairro;
    // A house number of "0" counts as no number and is left off the street line.
    if (e.nro != QLatin1String("0"))
        rua += QStringLiteral(", ") + e.nro;
    linhas << rua;
    if (!e.xCpl.isEmpty())
        linhas << e.xCpl;
    linhas << e.xMun + QStringLiteral(" - ") + e.UF + QStringLiteral("   CEP: ") +
                  dfe::FormatarCEPImpresso(e.CEP);
    // The label depends on the count of digits: a CPF has 11 and a CNPJ 14, so 12 or more print as
    // CNPJ and anything shorter, even an empty value, as CPF.
    const QString doc = Digitos(emitente.CNPJCPF);
    linhas << (doc.size() > 11 ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) +
                  platform::fxutil::FormatarCPFouCNPJ(doc) + QStringLiteral("   IE: ") +
                  emitente.IE;
    linhas << QStringLiteral("TEL.: ") + dfe::FormatarFoneImpresso(e.fone);
    linhas << site + QStringLiteral("  ") + email;
    return linhas;
}

QString SerieDAMDFe(int serie) {
    // Three is a minimum width: 1 gives "001", while 1234 stays whole.
    return QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0'));
}

QString NumeroDAMDFe(int numero) {
    // 123 is padded to "000000123" and cut into "000.000.123". A number of ten digits loses
    // nothing, as the last group takes the rest: 1234567890 gives "123.456.7890".
    const QString n = QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0'));
    return n.left(3) + QLatin1Char('.') + n.mid(3, 3) + QLatin1Char('.') + n.mid(6);
}

QString FolhaDAMDFe(int pagina, int total) {
    return QStringLiteral("%1/%2")
        .arg(pagina, 2, 10, QLatin1Char('0'))
        .arg(total, 2, 10, QLatin1Char('0'));
}

QString DataHoraDAMDFe(platform::base::TDateTime valor) {
    // Zero stands for a date that was not filled in and prints as nothing, not as the calendar's
    // base date.
    return valor == 0 ? QString()
                      : platform::base::TDateTimeToDateTime(valor).toString(
                            QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString TituloModalDAMDFe(TModalMDFe modal) {
    return ModalToTitulo(modal);
}

QString ChaveAgrupadaDAMDFe(const QString& chaveOuId) {
    // A key of 44 digits becomes eleven groups of four, 54 characters with the spaces. If the
    // length is not a multiple of four, the last group is just shorter.
    const QString chave = dfe::util::ExtrairChaveDoId(chaveOuId);
    QStringList grupos;
    for (qsizetype i = 0; i < chave.size(); i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

// The configured protocol counts only for normal emission, where it wins over the one in the XML.
// Other emission types use the XML's protocol if there is one, otherwise the contingency notice.
// Normal emission with neither source gives three spaces, not an empty text, so a test for
// emptiness would not detect it.
TProtocoloDAMDFe ProtocoloDAMDFe(const TMDFe& mdfe, const QString& protocoloConfigurado) {
    const dfe::TProcDFe& p = mdfe.procMDFe();
    const auto doXml = [&] {
        return p.nProt + QStringLiteral("   ") +
               (p.dhRecbto.isValid() ? p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                     : QString());
    };
    TProtocoloDAMDFe r;
    if (mdfe.Ide().tpEmis == dfe::TFxTipoEmissao::teNormal) {
        r.texto = !protocoloConfigurado.isEmpty() ? protocoloConfigurado : doXml();
    } else if (!p.nProt.isEmpty()) {
        r.texto = doXml();
    } else {
        // The flag tells the caller that the text is a notice and not a protocol. The time in
        // brackets is the emission itself, from which the 168 hours run, not the deadline.
        r.contingencia = true;
        r.texto = QStringLiteral(
                      "EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após "
                      "esta Emissão (") +
                  platform::base::TDateTimeToDateTime(mdfe.Ide().dhEmi)
                      .toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                  QLatin1Char(')');
    }
    return r;
}

TTotaisDAMDFe TotaisDAMDFe(const Ttot& tot) {
    TTotaisDAMDFe t;
    t.qCTe = QString::number(tot.qCTe);
    // One field serves both counts: as soon as qMDFe is above zero it replaces the NF-e count,
    // label included.
    if (tot.qMDFe > 0) {
        t.rotuloNF = QStringLiteral("QTDE MDF-e");
        t.qNF = QString::number(tot.qMDFe);
    } else {
        t.rotuloNF = QStringLiteral("QTDE NF-e");
        t.qNF = QString::number(tot.qNFe);
    }
    // Only the label changes with the unit; the weight is printed as stored, without conversion.
    t.rotuloPeso = tot.cUnid == TUnidMed::uTON ? QStringLiteral("PESO TOTAL (Ton)")
                                               : QStringLiteral("PESO TOTAL (Kg)");
    t.peso = platform::report::FormatFloat(QStringLiteral(",#0.0000"), tot.qCarga,
                                           platform::base::TFormatSettings::Brazilian());
    return t;
}

// Cuts by position, so the plate must come without a hyphen: "abc1d23" with "SP" gives "ABC-1D23 -
// SP". Characters after the seventh are dropped.
QString PlacaDAMDFe(const QString& placa, const QString& uf) {
    const QString p = placa.toUpper();
    return p.left(3) + QLatin1Char('-') + p.mid(3, 4) + QStringLiteral(" - ") + uf;
}

QString RNTRCDAMDFe(const QString& rntrcProprietario, const TMDFe& mdfe) {
    if (!rntrcProprietario.isEmpty())
        return rntrcProprietario;
    // From layout 3.0 on the manifest's RNTRC is read from infANTT; earlier versions hold it
    // directly in rodo.
    if (mdfe.infMDFe().versao >= 3.0)
        return mdfe.rodo().infANTT().RNTRC;
    return mdfe.rodo().RNTRC;
}

QList<TLinhaDAMDFe> VeiculosDAMDFe(const TMDFe& mdfe) {
    QList<TLinhaDAMDFe> linhas;
    const TveicTracao& t = mdfe.rodo().veicTracao();
    // The tractor's line comes first and is added unconditionally, so the list is never empty.
    // Each vehicle shows its own owner's RNTRC and falls back to the manifest's.
    linhas << TLinhaDAMDFe{PlacaDAMDFe(t.placa, t.UF), RNTRCDAMDFe(t.prop().RNTRC, mdfe)};
    for (int i = 0; i < mdfe.rodo().veicReboque().Count(); ++i) {
        const TveicReboqueCollectionItem& r = mdfe.rodo().veicReboque().Items(i);
        linhas << TLinhaDAMDFe{PlacaDAMDFe(r.placa, r.UF), RNTRCDAMDFe(r.prop().RNTRC, mdfe)};
    }
    return linhas;
}

QList<TLinhaDAMDFe> CondutoresDAMDFe(const TMDFe& mdfe) {
    return LinhasDe(mdfe.rodo().veicTracao().condutor(), [](const TcondutorCollectionItem& c) {
        return TLinhaDAMDFe{platform::fxutil::FormatarCPF(Digitos(c.CPF)), c.xNome};
    });
}

QList<TLinhaDAMDFe> ValesPedagioDAMDFe(const TMDFe& mdfe) {
    const TdispCollection& doRodo = mdfe.rodo().valePed().disp();
    // The two sources are alternatives and are not merged: infANTT is read only when the list
    // directly under rodo is empty.
    const TdispCollection& vales =
        doRodo.Count() > 0 ? doRodo : mdfe.rodo().infANTT().valePed().disp();
    return LinhasDe(vales, [](const TdispCollectionItem& d) {
        return TLinhaDAMDFe{platform::fxutil::FormatarCNPJ(Digitos(d.CNPJPg)),
                            platform::fxutil::FormatarCNPJ(Digitos(d.CNPJForn)), d.nCompra};
    });
}

QString ResponsavelSeguroDAMDFe(const TMDFe& mdfe) {
    // Only the first insurance entry names the responsible party; with no entries the label stands
    // alone.
    return QStringLiteral("Responsável pelo Seguro - ") +
           (mdfe.seg().Count() > 0 ? RspSegToTexto(mdfe.seg().Items(0).respSeg) : QString());
}

QList<TLinhaDAMDFe> SegurosDAMDFe(const TMDFe& mdfe) {
    return LinhasDe(mdfe.seg(), [](const auto& s) { return TLinhaDAMDFe{s.xSeg, s.nApol}; });
}

QList<TLinhaDAMDFe> TerminaisCarregamentoDAMDFe(const TMDFe& mdfe) {
    return LinhasDe(mdfe.aquav().infTermCarreg(), [](const auto& t) {
        return TLinhaDAMDFe{t.cTermCarreg, t.xTermCarreg};
    });
}

QList<TLinhaDAMDFe> TerminaisDescarregamentoDAMDFe(const TMDFe& mdfe) {
    return LinhasDe(mdfe.aquav().infTermDescarreg(), [](const auto& t) {
        return TLinhaDAMDFe{t.cTermDescarreg, t.xTermDescarreg};
    });
}

// Collects the entries by type in a fixed order, then sets them two to a line. Three CT-e without
// the municipality heading give one paired line, one single line and the closing blank, three in
// all.
QStringList LinhasDocumentosDAMDFe(const TinfMunDescargaCollectionItem& municipio,
                                   const TMDFe& mdfe, bool exibirMunicipio) {
    QStringList linhas;
    if (exibirMunicipio)
        linhas << QStringLiteral("Município de Descarregamento: %1 ").arg(municipio.xMunDescarga);
    QStringList entradas;
    const auto entrada = [&](const char* tipo, const QString& texto) {
        // Padding the type to 14 characters lines up the texts, provided the font is fixed-pitch.
        // A key entry is then 14 + 54 = 68 characters, and a pair with its nine spaces 145.
        entradas << QString::fromLatin1(tipo).leftJustified(14, QLatin1Char(' ')) + texto;
    };
    for (int i = 0; i < municipio.infCTe().Count(); ++i)
        entrada("CT-e", ChaveAgrupadaDAMDFe(municipio.infCTe().Items(i).chCTe));
    for (int i = 0; i < municipio.infCT().Count(); ++i) {
        // These items are printed with the manifest emitter's document, unlike the NF entries
        // below, which carry their own CNPJ.
        const TinfCTCollectionItem& c = municipio.infCT().Items(i);
        entrada("CT", platform::fxutil::FormatarCPFouCNPJ(Digitos(mdfe.Emit().CNPJCPF)) +
                          QStringLiteral(" - ") + QString::number(c.serie) + QLatin1Char('-') +
                          c.nCT);
    }
    for (int i = 0; i < municipio.infNFe().Count(); ++i)
        entrada("NF-e", ChaveAgrupadaDAMDFe(municipio.infNFe().Items(i).chNFe));
    for (int i = 0; i < municipio.infNF().Count(); ++i) {
        const TinfNFCollectionItem& n = municipio.infNF().Items(i);
        entrada("NF", platform::fxutil::FormatarCNPJ(Digitos(n.CNPJ)) + QStringLiteral(" - ") +
                          QString::number(n.serie) + QLatin1Char('-') + QString::number(n.nNF));
    }
    for (int i = 0; i < municipio.infMDFeTransp().Count(); ++i)
        entrada("MDF-e", ChaveAgrupadaDAMDFe(municipio.infMDFeTransp().Items(i).chMDFe));
    // With an odd count the last entry stands alone. Passing both texts to a single arg call
    // matters: a percent sequence inside the first one is not taken as a placeholder for the
    // second.
    for (qsizetype i = 0; i < entradas.size(); i += 2)
        linhas << (i + 1 < entradas.size()
                       ? QStringLiteral("%1         %2").arg(entradas.at(i), entradas.at(i + 1))
                       : entradas.at(i));
    // The single space makes a blank line after the municipality's documents, and it is returned
    // even when there are none.
    linhas << QStringLiteral(" ");
    return linhas;
}

QString ObservacaoDAMDFe(const QString& infCpl, const QString& quebraDeLinha) {
    QString texto = infCpl;
    // Matches the tag in its escaped form, in upper or lower case.
    static const QRegularExpression br(QStringLiteral("&lt;BR&gt;"),
                                       QRegularExpression::CaseInsensitiveOption);
    texto.replace(br, QStringLiteral("\n"));
    // An empty search text would match at every position and put a line break between all
    // characters, hence the test.
    if (!quebraDeLinha.isEmpty())
        texto.replace(quebraDeLinha, QStringLiteral("\n"));
    return texto;
}

TMensagensDAMDFe MensagensDAMDFe(const TMDFe& mdfe, bool cancelada, bool encerrado) {
    TMensagensDAMDFe m;
    // An empty or non-numeric cStat converts to 0, so it counts as not sent; the early return then
    // leaves the second message empty, whatever the two flags say.
    const int cStat = mdfe.procMDFe().cStat.toInt();
    if (cStat < 1) {
        m.primeira = QStringLiteral("MDF-E NÃO ENVIADO PARA SEFAZ");
        return m;
    }
    if (mdfe.Ide().tpAmb == dfe::TFxTipoAmbiente::taHomologacao)
        m.primeira = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    // Each later rule overrides an earlier one.
    if (cStat == 101 || cancelada)
        m.segunda = QStringLiteral("MDF-e CANCELADO");
    if (cStat == 100 && encerrado)
        m.segunda = QStringLiteral("MDF-e ENCERRADO");
    if (cStat == 110)
        m.segunda = QStringLiteral("MDF-e DENEGADO");
    // Any other status shows the reason received with it, even over the cancelled text set by the
    // flag.
    if (cStat != 100 && cStat != 101 && cStat != 110)
        m.segunda = mdfe.procMDFe().xMotivo;
    return m;
}

QString ImpressaoDAMDFe(const QDateTime& agora, const QString& usuario) {
    QString texto = QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                    agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!usuario.isEmpty())
        texto += QStringLiteral(" - ") + usuario;
    return texto;
}

}  // namespace transport::mdfe

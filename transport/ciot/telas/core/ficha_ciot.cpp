/*
 * Carries a CIOT draft into plain editor values and back, and works out the texts and flags the
 * tab shows around them. ValoresDoRascunhoCIOT fills the editors, and LerRascunhoCIOT later takes
 * those values together with the draft that was opened, because some data never reaches the
 * editors and has to be recovered from that original by document key or by plate. The other
 * functions keep no state: they turn a configuration key, channel, modality or payment means into
 * a small result struct or a text for the caller to display. Display and read-back rules come in
 * pairs, so a change to one side needs its counterpart.
 */
#include "transport/ciot/telas/core/ficha_ciot.h"

#include <QRegularExpression>
#include <cmath>
#include <exception>

#include "platform/base/erro.h"
#include "platform/report/display_format.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"

namespace transport {

namespace {

// Joins the additional contracting parties for display. Reading back also accepts a lone CR or LF,
// so the text need not return with these exact line ends.
const QString kSeparadorLinhas = QStringLiteral("\r\n");

// Drops the hyphen and the underscores left by unfilled mask positions: "12345-678" gives
// "12345678" and "01310-___" gives "01310". Spaces are removed at the ends only.
QString SemHifenNemBranco(QString texto) {
    return texto.trimmed().remove(QLatin1Char('-')).remove(QLatin1Char('_'));
}

// Names the Brazilian settings explicitly, so the decimal separator is a comma: -23.5505 with
// "0.######" gives "-23,5505".
QString Formatar(const QString& formato, double valor) {
    return platform::report::FormatFloat(formato, valor,
                                         platform::base::TFormatSettings::Brazilian());
}

}  // namespace

Currency MoedaDoEditorCIOT(double valor) {
    // Rounding, not truncation, absorbs the binary error of the double; halves go away from zero,
    // so 0.00005 scales to 0.5 and becomes raw 1. The scaled value has to fit in 64 bits, since
    // llround defines no result beyond that.
    return Currency::FromRaw(std::llround(valor * double(Currency::kScale)));
}

// The item numbers must follow the order of the modality list in the tab. An item outside 0 to 2,
// such as -1 for no selection, gives an empty code.
QString CodigoModalidadeFichaCIOT(int item) {
    switch (item) {
        case 0:
            return kModalidadeLotacaoCIOT;
        case 1:
            return kModalidadeFracionadaCIOT;
        case 2:
            return kModalidadeTACAgregadoCIOT;
        default:
            return {};
    }
}

int ItemModalidadeFichaCIOT(const QString& codigo) {
    // Searches the forward mapping instead of repeating the codes, so the two directions agree.
    // The bound 3 has to grow with the switch above.
    for (int i = 0; i < 3; ++i) {
        if (CodigoModalidadeFichaCIOT(i) == codigo)
            return i;
    }
    return -1;
}

QString OrigemDosDadosCIOT(const TRascunhoCIOT& r) {
    // A source number of zero or less means the draft did not come from an MDF-e.
    if (r.NumeroOrigem < 1)
        return QString::fromUtf8("Operação avulsa");
    return QString::fromUtf8("MDF-e %1 / série %2. Confira os dados sugeridos.")
        .arg(r.NumeroOrigem)
        .arg(r.SerieOrigem);
}

QString TextoAnguloFichaCIOT(const TAnguloCIOT& angulo) {
    // The Informado flag decides, not the value, so a coordinate of exactly 0 is still shown while
    // an absent one leaves the editor empty.
    return angulo.Informado ? Formatar(QStringLiteral("0.######"), angulo.Valor) : QString();
}

QString TextoMeioPagamentoFichaCIOT(const QString& meio) {
    // Compares by code, not by spelling. LerRascunhoCIOT undoes the change by storing the
    // unaccented name again.
    return CodigoMeioPagamentoCIOT(meio) == 3 ? QString::fromUtf8("Conta poupança") : meio;
}

TValoresFichaCIOT ValoresDoRascunhoCIOT(const TRascunhoCIOT& r) {
    TValoresFichaCIOT v;
    v.Configuracao = r.Configuracao;
    v.Modalidade = ItemModalidadeFichaCIOT(r.Modalidade);
    v.DocumentoContratante = r.DocumentoContratante;
    v.DocumentoContratado = r.DocumentoContratado;
    v.ContratantesAdicionais = r.ContratantesAdicionais.join(kSeparadorLinhas);
    v.RNTRC = r.RNTRC;
    v.Placa = r.Placa;
    v.Eixos = r.Eixos;
    v.MunicipioOrigem = r.MunicipioOrigem;
    v.MunicipioDestino = r.MunicipioDestino;
    v.CEPOrigem = r.CEPOrigem;
    v.CEPDestino = r.CEPDestino;
    // A date that is not positive counts as empty; the same clamp is applied on reading.
    v.Inicio = r.Inicio > 0 ? r.Inicio : 0;
    v.Fim = r.Fim > 0 ? r.Fim : 0;
    v.Distancia = r.Distancia.ToDouble();
    v.Peso = r.Peso.ToDouble();
    v.NaturezaCarga = r.NaturezaCarga;
    v.NCM = r.NCM;
    v.LatitudeOrigem = TextoAnguloFichaCIOT(r.CoordenadasOrigem.Latitude);
    v.LongitudeOrigem = TextoAnguloFichaCIOT(r.CoordenadasOrigem.Longitude);
    v.LatitudeDestino = TextoAnguloFichaCIOT(r.CoordenadasDestino.Latitude);
    v.LongitudeDestino = TextoAnguloFichaCIOT(r.CoordenadasDestino.Longitude);
    v.Frete = r.Frete.ToDouble();
    v.MeioPagamento = TextoMeioPagamentoFichaCIOT(r.MeioPagamento);
    v.DocumentoFavorecido = r.DocumentoFavorecido;
    v.ValorPagamento = r.ValorPagamento.ToDouble();
    v.Contrato = r.Contrato;
    v.PagamentoAPrazo = r.PagamentoAPrazo;
    v.ValePedagio = r.ValePedagio.ToDouble();
    for (const TParcelaCIOT& p : r.Parcelas)
        v.Parcelas.append({p.Vencimento, p.Valor.ToDouble()});
    v.Motoristas = r.Motoristas;
    // Copies only the type and the key. The sender and recipient stay behind in the opened draft,
    // where LerRascunhoCIOT finds them again.
    for (const TDocumentoViagemCIOT& d : r.Documentos) {
        TDocumentoViagemCIOT so;
        so.Tipo = d.Tipo;
        so.Chave = d.Chave;
        v.Documentos.append(so);
    }
    v.Implementos = r.Implementos;
    // The fleet id has no column in the grid, so it is cleared here and recovered by plate on
    // reading.
    for (TImplementoCIOT& i : v.Implementos)
        i.IdFrota = 0;
    return v;
}

TRascunhoCIOT LerRascunhoCIOT(const TRascunhoCIOT& original, const TValoresFichaCIOT& v) {
    // Starting from a copy is what preserves the fields without an editor, such as the id and the
    // revision. A field newly shown in the tab needs an assignment both here and in
    // ValoresDoRascunhoCIOT, or its edits are lost.
    TRascunhoCIOT r = original;
    r.Configuracao = v.Configuracao > 0 ? v.Configuracao : 0;
    r.Modalidade = CodigoModalidadeFichaCIOT(v.Modalidade);
    r.DocumentoContratante = NormalizarDocumentoCIOT(v.DocumentoContratante);
    r.DocumentoContratado = NormalizarDocumentoCIOT(v.DocumentoContratado);
    // The copy already holds the opened list, so it is emptied before filling; without this the
    // old entries would be doubled. The other lists below follow the same rule.
    r.ContratantesAdicionais.clear();
    // "\r\n" comes first in the pattern so that a CRLF splits once. Lines that normalize to
    // nothing, such as blanks or "-./", are dropped.
    for (const QString& linha : v.ContratantesAdicionais.split(QRegularExpression("\r\n|\r|\n"))) {
        const QString doc = NormalizarDocumentoCIOT(linha);
        if (!doc.isEmpty())
            r.ContratantesAdicionais.append(doc);
    }
    r.RNTRC = v.RNTRC.trimmed();
    r.Placa = v.Placa.trimmed().toUpper();
    // The editor holds a double, so the axles are rounded to the nearest whole number: 2.6 becomes
    // 3.
    r.Eixos = int(std::lround(v.Eixos));
    r.MunicipioOrigem = v.MunicipioOrigem > 0 ? v.MunicipioOrigem : 0;
    r.MunicipioDestino = v.MunicipioDestino > 0 ? v.MunicipioDestino : 0;
    r.CEPOrigem = SemHifenNemBranco(v.CEPOrigem);
    r.CEPDestino = SemHifenNemBranco(v.CEPDestino);
    r.Inicio = v.Inicio > 0 ? v.Inicio : 0;
    r.Fim = v.Fim > 0 ? v.Fim : 0;
    r.Distancia = MoedaDoEditorCIOT(v.Distancia);
    r.Peso = MoedaDoEditorCIOT(v.Peso);
    r.NaturezaCarga = v.NaturezaCarga.trimmed();
    r.NCM = v.NCM.trimmed();
    // An unreadable coordinate raises here and the partly filled copy is discarded, leaving the
    // original as it was. The second argument is the field name that appears in the error message.
    r.CoordenadasOrigem.Latitude =
        LerAnguloCIOT(v.LatitudeOrigem, QStringLiteral("a latitude da origem"));
    r.CoordenadasOrigem.Longitude =
        LerAnguloCIOT(v.LongitudeOrigem, QStringLiteral("a longitude da origem"));
    r.CoordenadasDestino.Latitude =
        LerAnguloCIOT(v.LatitudeDestino, QStringLiteral("a latitude do destino"));
    r.CoordenadasDestino.Longitude =
        LerAnguloCIOT(v.LongitudeDestino, QStringLiteral("a longitude do destino"));
    r.Frete = MoedaDoEditorCIOT(v.Frete);
    r.MeioPagamento = v.MeioPagamento.trimmed().toUpper();
    // Brings the accented display text back to the one stored spelling, so opening and reading a
    // draft without edits leaves it equal.
    if (CodigoMeioPagamentoCIOT(r.MeioPagamento) == 3)
        r.MeioPagamento = QStringLiteral("CONTA POUPANCA");
    r.DocumentoFavorecido = NormalizarDocumentoCIOT(v.DocumentoFavorecido);
    r.Contrato = v.Contrato.trimmed();
    r.PagamentoAPrazo = v.PagamentoAPrazo;
    r.ValePedagio = MoedaDoEditorCIOT(v.ValePedagio);
    r.Parcelas.clear();
    for (const TParcelaFichaCIOT& p : v.Parcelas)
        r.Parcelas.append({p.Vencimento, MoedaDoEditorCIOT(p.Valor)});
    // With instalments the typed total is ignored and the sum counts instead. It adds the values
    // already rounded to Currency, so r.Parcelas must be filled before this line.
    r.ValorPagamento =
        r.PagamentoAPrazo ? SomarParcelasCIOT(r.Parcelas) : MoedaDoEditorCIOT(v.ValorPagamento);
    r.Motoristas.clear();
    for (const TMotoristaCIOT& m : v.Motoristas)
        r.Motoristas.append({NormalizarDocumentoCIOT(m.CPF), m.Nome.trimmed(), m.CNH.trimmed()});
    r.Documentos.clear();
    for (const TDocumentoViagemCIOT& d : v.Documentos) {
        TDocumentoViagemCIOT lido;
        // Type and key are normalized before the search below, because that comparison is exact; "
        // nfe " would otherwise miss the stored "NFE".
        lido.Tipo = NormalizarDocumentoCIOT(d.Tipo);
        lido.Chave = d.Chave.trimmed().toUpper();
        // The parties read from the stored XML stay with the same key.
        for (const TDocumentoViagemCIOT& o : original.Documentos) {
            // Both type and key must match, and the first match wins. A document whose type or key
            // was edited, or one newly added, gets empty parties.
            if (o.Tipo == lido.Tipo && o.Chave == lido.Chave) {
                lido.Remetente = o.Remetente;
                lido.Destinatario = o.Destinatario;
                break;
            }
        }
        r.Documentos.append(lido);
    }
    r.Implementos.clear();
    for (const TImplementoCIOT& i : v.Implementos) {
        TImplementoCIOT lido;
        // The hyphen goes too, so "XYZ-9K87" is compared and stored as "XYZ9K87".
        lido.Placa = i.Placa.trimmed().remove(QLatin1Char('-')).toUpper();
        lido.Eixos = i.Eixos;
        lido.UF = i.UF.trimmed().toUpper();
        lido.Renavam = NormalizarDocumentoCIOT(i.Renavam);
        lido.RNTRC = i.RNTRC.trimmed();
        for (const TImplementoCIOT& o : original.Implementos) {
            // The plate alone identifies the implement: changing its state or axles keeps the
            // fleet id, while a plate not found in the opened draft leaves it at 0.
            if (o.Placa == lido.Placa) {
                lido.IdFrota = o.IdFrota;
                break;
            }
        }
        r.Implementos.append(lido);
    }
    return r;
}

TEscolhaConfiguracaoCIOT EscolherConfiguracaoCIOT(std::int64_t chave,
                                                  const QList<std::int64_t>& ativas) {
    TEscolhaConfiguracaoCIOT e;
    // A stored key is never swapped for another: key 9 with only 5 active gives no choice, even
    // though a draft without a key would receive 5.
    if (chave > 0 && ativas.contains(chave)) {
        e.Configuracao = chave;
    } else if (chave <= 0 && ativas.size() == 1) {
        e.Configuracao = ativas.first();
    } else if (ativas.isEmpty()) {
        // Tested before the inactive case, so a stored key with an empty list reports that no
        // channel is active.
        e.Mensagem = kMensagemNenhumCanalCIOT;
    } else if (chave > 0) {
        e.Mensagem = kMensagemCanalInativoCIOT;
    }
    // A draft without a key and with several active configurations arrives here with no choice and
    // no message, leaving the selection to the user.
    return e;
}

TBuscaRNTRCCIOT BuscarRNTRCFichaCIOT(IConsultaDadosTransporteCIOT& dados, const QString& atual,
                                     const QString& documento, const QString& placa) {
    TBuscaRNTRCCIOT b;
    // A value already typed is not overwritten; the search stops before the registry is consulted.
    if (!atual.trimmed().isEmpty()) {
        b.Mensagem = QString::fromUtf8("Para buscar outro RNTRC, limpe o valor já informado.");
        return b;
    }
    if (documento.trimmed().isEmpty() || placa.trimmed().isEmpty()) {
        b.Validacao = QString::fromUtf8(
            "Informe o CPF ou CNPJ do contratado e a placa da tração para consultar o RNTRC.");
        return b;
    }
    try {
        // The document and the plate are passed on as typed, untrimmed; only the blank check above
        // looks at trimmed copies.
        b.Valor = dados.BuscarRNTRCContratado(documento, placa);
    } catch (const platform::base::EErro& e) {
        // EErro is caught ahead of std::exception to use its QString message directly. In both
        // handlers the failure becomes a validation text and Valor stays empty.
        b.Validacao =
            QString::fromUtf8("Não foi possível consultar o cadastro da transportadora. ") +
            e.Mensagem();
        return b;
    } catch (const std::exception& e) {
        b.Validacao =
            QString::fromUtf8("Não foi possível consultar o cadastro da transportadora. ") +
            QString::fromUtf8(e.what());
        return b;
    }
    if (b.Valor.isEmpty()) {
        b.Validacao = QString::fromUtf8(
            "O cadastro não retornou um RNTRC para este contratado e esta placa. Confira os "
            "dados ou informe o RNTRC na ficha.");
    } else {
        b.Mensagem = QString::fromUtf8("Confira o RNTRC sugerido pelo cadastro da transportadora.");
    }
    return b;
}

QString MensagemCalculadoraFreteCIOT(Currency distancia, int eixosTracao,
                                     const QList<TImplementoCIOT>& implementos) {
    // The total covers the tractor and the implements, for example 3 + 2 + 3 = 8. An implement
    // without axles makes it unusable, and the general text below is returned.
    const int eixos = TotalEixosCIOT(eixosTracao, implementos);
    if (eixos > 0 && distancia > Currency())
        return QString::fromUtf8(
                   "Rota cadastrada com %1 km e %2 eixos. Confira os parâmetros na calculadora "
                   "ANTT.")
            .arg(platform::report::FormatFloat(QStringLiteral("0.##"), distancia,
                                               platform::base::TFormatSettings::Brazilian()))
            .arg(eixos);
    return QString::fromUtf8(
        "Confira a distância e os eixos da operação para preencher a calculadora ANTT.");
}

TAcessoDeclaracaoCIOT AcessoDeclaracaoCIOT(bool configuracaoEscolhida, const QString& canal,
                                           const QString& ambiente, const QString& credencial,
                                           const QString& modalidade, bool tentativaPendente,
                                           const QString& situacao) {
    TAcessoDeclaracaoCIOT a;
    a.Pamcard = canal == kCanalPamcard;
    // Channels other than eFrete share the ANTT reference labels and the 12-character limit; an
    // empty channel also lands there.
    if (canal == kCanalEFrete) {
        a.TituloPagina = QString::fromUtf8("Declaração eFrete");
        a.RotuloReferencia = QStringLiteral("Documento da viagem");
        a.TamanhoReferencia = 30;
        a.RotuloCodigoPagamento = QString::fromUtf8("Referência do pagamento");
    } else {
        a.TituloPagina = a.Pamcard ? QString::fromUtf8("Declaração Pamcard")
                                   : QString::fromUtf8("Declaração ANTT");
        a.RotuloReferencia = QString::fromUtf8("Identificador oficial da ANTT (12 dígitos)");
        a.TamanhoReferencia = 12;
        a.RotuloCodigoPagamento = QString::fromUtf8("Código de pagamento (opcional)");
    }
    a.Embalagem = canal == kCanalEFrete && modalidade == kModalidadeLotacaoCIOT;
    a.DataLiberacao = canal == kCanalEFrete;
    a.OpcoesLotacao = modalidade == kModalidadeLotacaoCIOT;
    // Without a chosen configuration the availability rule is not consulted. Its argument order
    // differs from this function's, and the neighbouring strings would compile if swapped.
    a.Visivel = configuracaoEscolhida &&
                AcaoCIOTDisponivel(TAcaoEnvioCIOT::aeDeclarar, canal, ambiente, tentativaPendente,
                                   credencial, situacao, modalidade);
    return a;
}

TCamposPagamentoCIOT CamposPagamentoCIOT(const QString& canal, const QString& meio) {
    const int codigo = CodigoMeioPagamentoCIOT(meio);
    TCamposPagamentoCIOT c;
    // Pix and Banco are never both true: code 1 opens the Pix fields outside eFrete, while eFrete
    // uses the bank fields whatever the means.
    c.Pix = codigo == 1 && canal != kCanalEFrete;
    c.Banco = (codigo >= 2 && codigo <= 4) || canal == kCanalEFrete;
    return c;
}

QString ResumoHistoricoCIOT(const TResumoHistoricoCIOT& r) {
    QString codigo;
    // A code without a check digit is shown bare, without the "CIOT" prefix.
    if (r.Codigo.isEmpty())
        codigo = QString::fromUtf8("CIOT ainda não confirmado");
    else if (!r.Verificador.isEmpty())
        codigo = QString::fromUtf8("CIOT %1    Dígito verificador %2").arg(r.Codigo, r.Verificador);
    else
        codigo = r.Codigo;
    // Letters other than H and P pass through unchanged.
    QString ambiente = r.Ambiente;
    if (ambiente == QLatin1String("H"))
        ambiente = QString::fromUtf8("Homologação");
    else if (ambiente == QLatin1String("P"))
        ambiente = QString::fromUtf8("Produção");
    // The four texts go into a single arg call, which replaces them in one pass, so a "%1" inside
    // one of them is not expanded again.
    return QStringLiteral("%1   |   %2   |   %3 / %4").arg(codigo, r.Situacao, r.Canal, ambiente);
}

QString TextoAvisoTransportadorCIOT(const QString& resumo, const QString& protocolo,
                                    const QString& aviso) {
    return QStringLiteral("Aviso ao transportador\n\n") + resumo + QStringLiteral("\nProtocolo ") +
           protocolo + QStringLiteral("\n\n") + aviso;
}

}  // namespace transport

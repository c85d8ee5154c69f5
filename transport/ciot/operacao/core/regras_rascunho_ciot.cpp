/*
 * Walks a CIOT draft section by section and turns each broken rule into a message, without
 * stopping at the first. The initial fields are judged by a function of their own, which can be
 * asked alone and whose answers the full check turns into text. The helpers append to the list
 * they are given, so the order of the calls is the order of the messages. Repeated documents,
 * plates and keys are found by comparing each entry with those before it. Nothing is kept between
 * calls.
 */
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"

#include <cmath>

namespace transport {

namespace {

// Seven upper-case letters or digits in any mix, so both ABC1234 and ABC1D23 pass, while ABC-1234
// and abc1d23 fail.
const QString kPadraoPlaca = QStringLiteral("[0-9A-Z]{7}");
// 9,999,999,999,999.99, the highest toll-voucher value the tables hold.
constexpr Currency kValePedagioMaximo = Currency::FromRaw(99'999'999'999'999'900);

// The comparison is exact: "lotacao" or an empty text counts as unknown. A new modality must be
// added here, or its drafts will be refused.
bool ModalidadeConhecida(const QString& m) {
    return m == kModalidadeLotacaoCIOT || m == kModalidadeFracionadaCIOT ||
           m == kModalidadeTACAgregadoCIOT;
}

// An empty document passes, since a draft may still lack it; where one is required, the caller
// reports the absence itself.
void ValidarDocumento(const QString& documento, const QString& rotulo, QStringList& m) {
    if (!documento.isEmpty() && !CasaPadraoCIOT(documento, kPadraoDocumentoCIOT))
        m.append(QStringLiteral("Confira o CPF ou CNPJ de ") + rotulo + QStringLiteral("."));
}

}  // namespace

QList<TCampoInicialRascunhoCIOT> CamposIniciaisPendentesCIOT(const TRascunhoCIOT& r) {
    QList<TCampoInicialRascunhoCIOT> pendentes;
    if (r.Configuracao < 1)
        pendentes.append(TCampoInicialRascunhoCIOT::ciCanal);
    if (!ModalidadeConhecida(r.Modalidade))
        pendentes.append(TCampoInicialRascunhoCIOT::ciModalidade);
    // Compared when both are set, so a start without an end is not pending. Equal values pass.
    if (r.Inicio > 0 && r.Fim > 0 && r.Inicio > r.Fim)
        pendentes.append(TCampoInicialRascunhoCIOT::ciFimPrevisto);
    return pendentes;
}

void ValidarCoordenadasCIOT(const TCoordenadasCIOT& c, const QString& rotulo, QStringList& m) {
    // True when exactly one of the two was given; both or neither is fine.
    if (c.Latitude.Informado != c.Longitude.Informado) {
        m.append(QStringLiteral("Informe latitude e longitude ") + rotulo +
                 QStringLiteral(" em conjunto."));
    }
    // Each given angle is checked even if its pair is missing, so a lone latitude of 91 yields two
    // messages. The limits themselves pass.
    if (c.Latitude.Informado && std::fabs(c.Latitude.Valor) > 90.0)
        m.append(QStringLiteral("A latitude ") + rotulo +
                 QStringLiteral(" deve estar entre -90 e 90."));
    if (c.Longitude.Informado && std::fabs(c.Longitude.Valor) > 180.0) {
        m.append(QStringLiteral("A longitude ") + rotulo +
                 QStringLiteral(" deve estar entre -180 e 180."));
    }
}

// An empty list means the draft may be saved. Reordering the sections changes the order the user
// reads, which the tests pin.
QStringList ValidarRascunhoCIOT(const TRascunhoCIOT& r) {
    QStringList m;
    // 1. The initial fields.
    for (const TCampoInicialRascunhoCIOT campo : CamposIniciaisPendentesCIOT(r))
        m.append(MensagemCampoInicialCIOT(campo));

    // 2. The parties' documents.
    ValidarDocumento(r.DocumentoContratante, QStringLiteral("quem contrata"), m);
    ValidarDocumento(r.DocumentoContratado, QStringLiteral("quem transporta"), m);
    ValidarDocumento(r.DocumentoDestinatario, QStringLiteral("quem recebe a carga"), m);

    // 3. Additional contractors.
    for (int i = 0; i < r.ContratantesAdicionais.size(); ++i) {
        const QString& doc = r.ContratantesAdicionais.at(i);
        // Two labels, because ValidarDocumento puts its own "de " before the name and the other
        // sentences need "do".
        const QString longo = QStringLiteral("do contratante adicional %1").arg(i + 1);
        const QString curto = QStringLiteral("contratante adicional %1").arg(i + 1);
        if (doc.isEmpty()) {
            m.append(QStringLiteral("Informe o documento ") + longo + QStringLiteral("."));
            // Going on would compare an empty text with a contractor that may be empty too, and
            // report a false repeat.
            continue;
        }
        ValidarDocumento(doc, curto, m);
        if (doc == r.DocumentoContratante) {
            m.append(QStringLiteral("O documento ") + longo +
                     QStringLiteral(" deve ser diferente do contratante principal."));
        }
        // Looks at earlier entries alone, so the first occurrence is not blamed and each later one
        // is.
        if (r.ContratantesAdicionais.mid(0, i).contains(doc))
            m.append(QStringLiteral("O documento ") + longo + QStringLiteral(" já está na lista."));
    }

    // 4. The payee.
    ValidarDocumento(r.DocumentoFavorecido, QStringLiteral("quem recebe o pagamento"), m);

    // 5. Tractor plate (an empty one passes).
    if (!r.Placa.isEmpty() && !CasaPadraoCIOT(r.Placa, kPadraoPlaca))
        m.append(QStringLiteral("Confira a placa da tração."));

    // 6. Implements.
    QStringList placas;
    // The tractor's plate opens the list, so an implement that repeats it is caught like one that
    // repeats another implement.
    if (!r.Placa.isEmpty())
        placas.append(r.Placa);
    for (int i = 0; i < r.Implementos.size(); ++i) {
        const TImplementoCIOT& imp = r.Implementos.at(i);
        const int n = i + 1;
        // Unlike the tractor's, an empty plate fails here, because the pattern needs seven
        // characters.
        if (!CasaPadraoCIOT(imp.Placa, kPadraoPlaca))
            m.append(QStringLiteral("Confira a placa do implemento %1.").arg(n));
        // 32767 is the largest signed 16-bit value; zero axles pass.
        if (imp.Eixos < 0 || imp.Eixos > 32767)
            m.append(QStringLiteral("Confira a quantidade de eixos do implemento %1.").arg(n));
        if (!imp.RNTRC.isEmpty() && !CasaPadraoCIOT(imp.RNTRC, QStringLiteral("[0-9]{8}")))
            m.append(QStringLiteral("Confira o RNTRC de oito dígitos do implemento %1.").arg(n));
        if (!imp.Renavam.isEmpty() && !CasaPadraoCIOT(imp.Renavam, QStringLiteral("[0-9]{1,11}")))
            m.append(QStringLiteral("Confira o Renavam do implemento %1.").arg(n));
        // Blank plates stay out of the list, so two of them are not reported as repeats of each
        // other.
        if (!imp.Placa.isEmpty()) {
            if (placas.contains(imp.Placa)) {
                m.append(QStringLiteral("A placa %1 do implemento %2 já consta na composição.")
                             .arg(imp.Placa)
                             .arg(n));
            }
            placas.append(imp.Placa);
        }
    }

    // 7. Drivers.
    QStringList cpfs;
    for (int i = 0; i < r.Motoristas.size(); ++i) {
        const TMotoristaCIOT& mot = r.Motoristas.at(i);
        const int n = i + 1;
        if (!CasaPadraoCIOT(mot.CPF, QStringLiteral("[0-9]{11}")))
            m.append(QStringLiteral("Informe o CPF com 11 dígitos do motorista %1.").arg(n));
        if (mot.Nome.trimmed().isEmpty())
            m.append(QStringLiteral("Informe o nome do motorista %1.").arg(n));
        // The list below also receives empty CPFs; this guard keeps them from counting as repeats.
        if (!mot.CPF.isEmpty() && cpfs.contains(mot.CPF))
            m.append(QStringLiteral("O CPF do motorista %1 já consta na operação.").arg(n));
        cpfs.append(mot.CPF);
    }

    // 8. Transported documents.
    QStringList chaves;
    for (int i = 0; i < r.Documentos.size(); ++i) {
        const TDocumentoViagemCIOT& doc = r.Documentos.at(i);
        const int n = i + 1;
        if (doc.Tipo != kTipoDocumentoNFeCIOT && doc.Tipo != kTipoDocumentoCTeCIOT)
            m.append(QStringLiteral("Selecione NF-e ou CT-e no documento %1.").arg(n));
        // 6 + 12 + 26 = 44 characters. Letters are allowed in the middle twelve alone, where the
        // issuer's CNPJ may carry them.
        if (!CasaPadraoCIOT(doc.Chave, QStringLiteral("[0-9]{6}[0-9A-Z]{12}[0-9]{26}"))) {
            m.append(QStringLiteral("Confira a chave de acesso do documento %1.").arg(n));
        } else {
            // Characters 21 and 22 hold the document model. They are read after the pattern
            // matched, so they are sure to exist.
            const QString modelo = doc.Chave.mid(20, 2);
            // An unknown type matches neither side, so it gets just the message about the type,
            // not a second one.
            if ((doc.Tipo == kTipoDocumentoNFeCIOT && modelo != u"55") ||
                (doc.Tipo == kTipoDocumentoCTeCIOT && modelo != u"57")) {
                m.append(
                    QStringLiteral("Confira o tipo e a chave de acesso do documento %1.").arg(n));
            }
        }
        if (!doc.Chave.isEmpty() && chaves.contains(doc.Chave))
            m.append(QStringLiteral("A chave do documento %1 já consta na operação.").arg(n));
        chaves.append(doc.Chave);
    }

    // 9. Route points.
    const QString cep = QStringLiteral("[0-9]{8}");
    // Each CEP is judged alone; giving one without the other is no error at this stage.
    if (!r.CEPOrigem.isEmpty() && !CasaPadraoCIOT(r.CEPOrigem, cep))
        m.append(QStringLiteral("Informe o CEP de origem com oito dígitos."));
    if (!r.CEPDestino.isEmpty() && !CasaPadraoCIOT(r.CEPDestino, cep))
        m.append(QStringLiteral("Informe o CEP de destino com oito dígitos."));
    ValidarCoordenadasCIOT(r.CoordenadasOrigem, QStringLiteral("da origem"), m);
    ValidarCoordenadasCIOT(r.CoordenadasDestino, QStringLiteral("do destino"), m);

    // 10. Payment.
    if (!r.MeioPagamento.isEmpty() && r.DocumentoFavorecido.isEmpty())
        m.append(QStringLiteral("Informe quem recebe o pagamento."));
    // 128 characters pass and 129 fail.
    if (r.ReferenciaPagamento.size() > 128)
        m.append(QStringLiteral("Informe a referência do pagamento com até 128 caracteres."));
    if (r.DocumentoViagemEFrete.size() > 30)
        m.append(QStringLiteral("Informe o documento da viagem eFrete com até 30 caracteres."));
    // Zero, the value of a new draft, passes, and so does the maximum itself.
    if (r.ValePedagio < Currency() || r.ValePedagio > kValePedagioMaximo)
        m.append(QStringLiteral("Confira o valor do vale-pedágio."));
    if (!r.ReferenciaPagamento.isEmpty() && r.MeioPagamento.isEmpty())
        m.append(QStringLiteral("Selecione o meio de pagamento para gravar a referência."));

    // 11. Installments.
    if (r.PagamentoAPrazo) {
        if (r.MeioPagamento.isEmpty())
            m.append(QStringLiteral("Informe o meio do pagamento a prazo."));
        if (r.Parcelas.isEmpty())
            m.append(QStringLiteral("Inclua ao menos uma parcela do frete."));
        // Too many installments do not end the check: the loop below still examines every one.
        if (r.Parcelas.size() > 999)
            m.append(QStringLiteral("Informe até 999 parcelas."));
        for (int i = 0; i < r.Parcelas.size(); ++i) {
            const TParcelaCIOT& p = r.Parcelas.at(i);
            if (p.Vencimento <= 0)
                m.append(QStringLiteral("Informe o vencimento da parcela %1.").arg(i + 1));
            // Zero is refused here, unlike the other amounts. The sum is not compared with the
            // freight at this stage.
            if (p.Valor <= Currency())
                m.append(QStringLiteral("Informe o valor positivo da parcela %1.").arg(i + 1));
        }
    }

    // 12, 13. Signs.
    if (r.ValorPagamento < Currency())
        m.append(QStringLiteral("Informe um valor de pagamento não negativo."));
    // Zero passes as a value still to be filled in. One message serves the four fields, however
    // many are negative.
    if (r.Peso < Currency() || r.Distancia < Currency() || r.Frete < Currency() || r.Eixos < 0)
        m.append(
            QStringLiteral("Informe peso, distância, frete e eixos com valores não negativos."));
    return m;
}

}  // namespace transport

/*
 * Checks an operation and its channel complements before declaration, with one function per
 * channel, and returns the messages for the user in the order the rules run. An empty list means
 * that no rule objected. The rules do not stop at the first failure, so one call reports several
 * problems, and the operation is never changed. The e-Frete and Pamcard functions start from the
 * findings of ValidarRascunhoCIOT and add their own, while the ANTT one runs its own full list and
 * takes the document check as a parameter. The small predicates at the top keep the shared rules
 * equal across channels.
 */
#include "transport/ciot/operacao/core/regras_declaracao_ciot.h"

#include <limits>

#include "platform/fxutil/cpf_cnpj.h"
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"

namespace transport {

namespace {

// The fifth character may be a letter or a digit, so both ABC1234 and ABC1D23 match. Lower case
// and a hyphen do not.
const QString kPlacaANTT = QStringLiteral("[A-Z]{3}[0-9][A-Z0-9][0-9]{2}");
const QString kCEP = QStringLiteral("[0-9]{8}");
const QString kBanco = QStringLiteral("[0-9]{3}");
// Twelve digits or capital letters and two final digits. This checks the shape only, not whether
// the check digits are right.
const QString kCNPJMatriz = QStringLiteral("[0-9A-Z]{12}[0-9]{2}");
const QString kMensagemFracionada =
    QStringLiteral("Informe os contratantes adicionais da carga fracionada.");
const QString kMensagemCoordenadasUmPonto =
    QStringLiteral("Para declarar com coordenadas, informe origem e destino.");

bool Positivo(Currency v) {
    return v > Currency();
}

// Raw() holds the amount as an integer scaled by kScale, so a remainder means a fraction: 350
// passes and 350,5 does not.
bool KmInteiro(Currency v) {
    return v.Raw() % Currency::kScale == 0;
}

// A text read as a whole number; not a number counts as 0.
qint64 ComoNumero(const QString& texto) {
    // A number too large for 64 bits also fails the conversion, so a caller's "< 1" test rejects
    // it along with letters, empty text and "0".
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    return ok ? n : 0;
}

// Equal dates are accepted. An end that is not set (0 or less) is below any valid start, so this
// one comparison rejects it too.
bool DatasValidas(const TRascunhoCIOT& r) {
    return r.Inicio > 0 && !(r.Inicio > r.Fim);
}

// The informed test comes first because an angle that was not informed also holds 0.0 and must not
// be taken for a real zero.
bool TemZero(const TCoordenadasCIOT& c) {
    return CoordenadasInformadasCIOT(c) && (c.Latitude.Valor == 0.0 || c.Longitude.Valor == 0.0);
}

// Both empty is valid. As soon as one is filled both must have eight digits, so a single CEP fails
// on the empty side.
bool CEPsInvalidos(const TRascunhoCIOT& r) {
    return (!r.CEPOrigem.isEmpty() || !r.CEPDestino.isEmpty()) &&
           (!CasaPadraoCIOT(r.CEPOrigem, kCEP) || !CasaPadraoCIOT(r.CEPDestino, kCEP));
}
const QString kMensagemCEPs =
    QStringLiteral("Informe os dois CEPs do trecho com oito dígitos ou mantenha ambos vazios.");

// True when exactly one of the two points is informed; none or both is accepted.
bool UmPontoApenas(const TRascunhoCIOT& r) {
    return CoordenadasInformadasCIOT(r.CoordenadasOrigem) !=
           CoordenadasInformadasCIOT(r.CoordenadasDestino);
}

bool ZeroEmAlgumPonto(const TRascunhoCIOT& r) {
    return TemZero(r.CoordenadasOrigem) || TemZero(r.CoordenadasDestino);
}

QString MensagemZero(const QString& canal) {
    return QStringLiteral("O componente de envio da ") + canal +
           QStringLiteral(
               " não representa coordenadas com zero. Use CEPs ou municípios para "
               "declarar esses pontos.");
}

// Ignores case but not blanks, and the text must be the whole phrase.
bool ContaCorrente(const QString& meio) {
    return meio.compare(QStringLiteral("CONTA CORRENTE"), Qt::CaseInsensitive) == 0;
}

// The freight must be above zero as well, otherwise an operation with both amounts still at zero
// would pass as equal.
bool AVistaIgualAoFrete(const TRascunhoCIOT& r) {
    return !r.PagamentoAPrazo && ContaCorrente(r.MeioPagamento) && Positivo(r.Frete) &&
           r.ValorPagamento == r.Frete;
}

// Blank text fails, but the length is taken before trimming, so outer blanks count: 40 letters and
// a trailing space exceed a limit of 40.
bool PreenchidoAte(const QString& texto, qsizetype maximo) {
    return !texto.trimmed().isEmpty() && texto.size() <= maximo;
}

}  // namespace

// The length picks the check, so the document must already be normalised: 11.222.333/0001-81 has
// 18 characters and is refused before any digit is checked.
bool DocumentoValidoCIOT(const QString& documento) {
    if (documento.size() == 11)
        return platform::fxutil::CPFValido(documento);
    if (documento.size() == 14)
        return platform::fxutil::CNPJValido(documento);
    return false;
}

// The validator is called for the principal and additional contractors, the recipient and the
// payee, so the caller decides what a valid document is. The carrier is not passed to it but
// compared with documentoDeclarante.
QStringList ValidarDeclaracaoANTT(const TRascunhoCIOT& r, const TComplementosDeclaracaoCIOT& c,
                                  const QString& documentoDeclarante,
                                  const TValidadorDocumentoCIOT& validador) {
    QStringList m;
    // 1, 2. Contractors.
    if (!validador(r.DocumentoContratante))
        m.append(QStringLiteral("Confira o documento do contratante."));
    // Every modality other than fractional takes this branch, TAC agregado included, and is held
    // to a single contractor.
    if (r.Modalidade != kModalidadeFracionadaCIOT) {
        if (!r.ContratantesAdicionais.isEmpty())
            m.append(QStringLiteral("A declaração de lotação exige um único contratante."));
    } else {
        if (r.ContratantesAdicionais.isEmpty())
            m.append(kMensagemFracionada);
        for (int i = 0; i < r.ContratantesAdicionais.size(); ++i) {
            const QString& doc = r.ContratantesAdicionais.at(i);
            // Compared before validating, so a repeated principal gets this message alone. Both
            // sides must be in the same normalised form, as the comparison is of plain text.
            // Messages count from 1, hence i + 1.
            if (doc == r.DocumentoContratante) {
                m.append(
                    QStringLiteral("O contratante adicional %1 deve ser diferente do principal.")
                        .arg(i + 1));
            } else if (!validador(doc)) {
                m.append(QStringLiteral("Confira o CPF ou CNPJ do contratante adicional %1.")
                             .arg(i + 1));
            }
        }
    }
    // 3, 4, 5. Carrier, recipient, payee.
    if (r.DocumentoContratado != documentoDeclarante) {
        m.append(QStringLiteral(
            "Neste cenário, informe a ETC declarante como transportadora contratada."));
    }
    // The recipient comes from the complements, not from the operation's own
    // DocumentoDestinatario.
    if (!validador(c.Destinatario))
        m.append(QStringLiteral("Informe o CPF ou CNPJ válido do destinatário."));
    if (!validador(r.DocumentoFavorecido))
        m.append(QStringLiteral("Confira o documento do favorecido."));

    // 6. Vehicles.
    if (!CasaPadraoCIOT(r.RNTRC, QStringLiteral("[0-9]{8,9}")))
        m.append(QStringLiteral("Informe o RNTRC da transportadora contratada."));
    // The tractor needs two to four axles, while an implement below may have just one. A wrong
    // plate and a wrong axle count share one message.
    if (!CasaPadraoCIOT(r.Placa, kPlacaANTT) || r.Eixos < 2 || r.Eixos > 4)
        m.append(QStringLiteral("Confira a placa da tração e informe entre dois e quatro eixos."));
    for (int i = 0; i < r.Implementos.size(); ++i) {
        const TImplementoCIOT& imp = r.Implementos.at(i);
        if (!CasaPadraoCIOT(imp.Placa, kPlacaANTT) || imp.Eixos < 1 || imp.Eixos > 4) {
            m.append(QStringLiteral(
                         "Confira a placa e informe entre um e quatro eixos para o implemento %1.")
                         .arg(i + 1));
        }
    }

    // 7. Route.
    if (r.MunicipioOrigem < 1 || r.MunicipioDestino < 1 || !Positivo(r.Distancia) ||
        !KmInteiro(r.Distancia)) {
        m.append(QStringLiteral("Confira os municípios e a distância do trecho."));
    }
    if (CEPsInvalidos(r))
        m.append(kMensagemCEPs);
    ValidarCoordenadasCIOT(r.CoordenadasOrigem, QStringLiteral("da origem"), m);
    ValidarCoordenadasCIOT(r.CoordenadasDestino, QStringLiteral("do destino"), m);
    if (UmPontoApenas(r))
        m.append(kMensagemCoordenadasUmPonto);
    if (ZeroEmAlgumPonto(r))
        m.append(MensagemZero(QStringLiteral("ANTT")));

    // 8, 9. Dates and cargo.
    if (!DatasValidas(r))
        m.append(QStringLiteral("Confira as datas de início e fim."));
    // The pattern alone would let "0" or "0000" through, so the numeric value is tested too.
    if (!CasaPadraoCIOT(r.NaturezaCarga, QStringLiteral("[0-9]{1,4}")) ||
        ComoNumero(r.NaturezaCarga) < 1 || !Positivo(r.Peso) || ComoNumero(c.TipoCarga) < 1) {
        m.append(QStringLiteral(
            "Confira o código da natureza da carga da ANTT, o peso e o tipo da carga."));
    }

    // 10. Payment means.
    switch (CodigoMeioPagamentoCIOT(r.MeioPagamento)) {
        // Code 0 is a text that matches none of the known means, an empty one included.
        case 0:
            m.append(
                QStringLiteral("Selecione um meio de pagamento disponível para a ANTT direta."));
            break;
        case 1:
            if (c.ChavePix.isEmpty() || c.ChavePix.size() > 77)
                m.append(
                    QStringLiteral("Informe a chave Pix do favorecido com até 77 caracteres."));
            // The identifier is optional, so only its length is checked; the key above is
            // required.
            if (c.IdentificadorPix.size() > 32)
                m.append(QStringLiteral("Informe o identificador Pix com até 32 caracteres."));
            break;
        // Checking, savings and payment account need the same three bank details, so they share
        // one set of rules.
        case 2:
        case 3:
        case 4:
            if (!CasaPadraoCIOT(c.Banco, kBanco))
                m.append(
                    QStringLiteral("Informe o código da instituição financeira com três dígitos."));
            if (c.Agencia.isEmpty() || c.Agencia.size() > 10)
                m.append(QStringLiteral("Informe a agência com até dez caracteres."));
            if (c.Conta.isEmpty() || c.Conta.size() > 20)
                m.append(QStringLiteral("Informe a conta com até 20 caracteres."));
            break;
        // Code 5, others, asks for no further details here.
        default:
            break;
    }
    if (c.CodigoPagamento.size() > 50)
        m.append(QStringLiteral("Informe o código de pagamento com até 50 caracteres."));
    if (!c.ConfirmouPagamento)
        m.append(QStringLiteral("Confira e confirme os dados do pagamento."));

    // 11. Amounts.
    if (r.PagamentoAPrazo) {
        // The sum must match exactly: three instalments of 333,33 make 999,99 and do not settle a
        // freight of 1000. An empty list sums to zero and fails too, because the freight must be
        // positive. ValorPagamento is not looked at in this branch.
        if (!(Positivo(r.Frete) && r.Frete == SomarParcelasCIOT(r.Parcelas)))
            m.append(QStringLiteral("A soma das parcelas deve corresponder ao valor do frete."));
    } else if (!(Positivo(r.Frete) && r.Frete == r.ValorPagamento)) {
        m.append(QStringLiteral("O pagamento à vista deve corresponder ao valor do frete."));
    }
    return m;
}

// The draft rules run first, so their messages precede the e-Frete ones.
QStringList ValidarDeclaracaoEFrete(const TRascunhoCIOT& r, const TComplementosEFreteCIOT& c) {
    QStringList m = ValidarRascunhoCIOT(r);
    if (r.Modalidade != kModalidadeLotacaoCIOT && r.Modalidade != kModalidadeFracionadaCIOT)
        m.append(QStringLiteral("Selecione lotação ou carga fracionada para a eFrete."));
    // A fractional load without additional contractors is refused; when there are some, their
    // documents are not checked at this point.
    if (r.Modalidade == kModalidadeFracionadaCIOT && r.ContratantesAdicionais.isEmpty())
        m.append(kMensagemFracionada);
    if (!CasaPadraoCIOT(c.Matriz, kCNPJMatriz))
        m.append(QStringLiteral("Informe o CNPJ da matriz eFrete."));
    if (c.Integrador.trimmed().isEmpty() || c.Referencia.trimmed().isEmpty())
        m.append(
            QStringLiteral("Informe o identificador do integrador e a referência da operação."));
    if (r.DocumentoContratante.isEmpty() || r.DocumentoContratado.isEmpty() ||
        c.Destinatario.isEmpty() || r.RNTRC.isEmpty()) {
        m.append(QStringLiteral("Confira contratante, contratado, RNTRC e destinatário."));
    }
    // Exactly one driver is required. The CNH test hangs on the else so that first() is reached
    // only when the list has an element; calling it on an empty list is not allowed.
    if (r.Placa.isEmpty() || r.Motoristas.size() != 1)
        m.append(QStringLiteral("Informe a tração e um motorista para a eFrete."));
    else if (r.Motoristas.first().CNH.trimmed().isEmpty())
        m.append(QStringLiteral("Informe a CNH do motorista."));
    // Any whole number from 1 up is accepted, with no limit on the digits as the ANTT rule has.
    if (ComoNumero(r.NaturezaCarga) < 1)
        m.append(QStringLiteral("Confira a natureza da carga."));

    // Trip.
    if (c.DocumentoViagem.trimmed().isEmpty())
        m.append(QStringLiteral("Informe o documento da viagem."));
    // One message covers the whole trip, so a single bad value, such as a distance of 120,5,
    // brings up the full list of things to look at.
    if (!DatasValidas(r) || r.MunicipioOrigem < 1 || r.MunicipioDestino < 1 ||
        !Positivo(r.Distancia) || !KmInteiro(r.Distancia) || !Positivo(r.Peso)) {
        m.append(
            QStringLiteral("Confira as datas, os municípios, a distância em quilômetros "
                           "inteiros, o peso da carga."));
    }
    if (CEPsInvalidos(r))
        m.append(kMensagemCEPs);
    if (UmPontoApenas(r))
        m.append(kMensagemCoordenadasUmPonto);
    if (ZeroEmAlgumPonto(r))
        m.append(MensagemZero(QStringLiteral("eFrete")));

    // Settlement.
    if (!(!r.PagamentoAPrazo && Positivo(r.Frete) && r.ValorPagamento == r.Frete &&
          !r.DocumentoFavorecido.isEmpty() && ContaCorrente(r.MeioPagamento))) {
        // Raised for instalments, a zero freight, an amount other than the freight, an empty payee
        // or any means but a checking account.
        m.append(QStringLiteral(
            "Informe uma quitação à vista por conta corrente de valor igual ao frete."));
    }
    // A release date of 0 or less is one that was never set. The bank code needs exactly three
    // digits; the other texts only have to be non-blank.
    if (c.ReferenciaPagamento.trimmed().isEmpty() || c.DataLiberacao <= 0 ||
        !CasaPadraoCIOT(c.Banco, kBanco) || c.Agencia.trimmed().isEmpty() ||
        c.Conta.trimmed().isEmpty()) {
        m.append(QStringLiteral(
            "Informe referência, data de liberação, banco, agência e conta da quitação."));
    }
    return m;
}

QStringList ValidarDeclaracaoPamcard(const TRascunhoCIOT& r, const TComplementosPamcardCIOT& c) {
    QStringList m = ValidarRascunhoCIOT(r);
    // Decides two things below: the contract rules that apply only to TAC agregado, and the
    // category and route rules that it skips.
    const bool tac = r.Modalidade == kModalidadeTACAgregadoCIOT;
    if (!tac && r.Modalidade != kModalidadeLotacaoCIOT && r.Modalidade != kModalidadeFracionadaCIOT)
        m.append(
            QStringLiteral("Selecione lotação, carga fracionada ou TAC agregado para a Pamcard."));
    if (tac) {
        const QString contrato = r.Contrato.trimmed();
        // Here the limit of 30 applies to the trimmed reference, so outer blanks do not count.
        if (!(c.ExclusividadeConfirmada && !contrato.isEmpty() && contrato.size() <= 30)) {
            m.append(
                QStringLiteral("Informe a referência do contrato e confirme a exclusividade "
                               "do TAC agregado."));
        }
        // Stricter than the general CNPJ rule further down: 12ABC34501DE35 is refused here but
        // passes there. A 13-digit text fails both and yields two messages. An empty unit is
        // accepted by both.
        const QString numerico = QStringLiteral("[0-9]{14}");
        if (!CasaPadraoCIOT(c.Matriz, numerico) ||
            (!c.Unidade.isEmpty() && !CasaPadraoCIOT(c.Unidade, numerico))) {
            m.append(
                QStringLiteral("O gerador Pamcard de TAC agregado exige CNPJs numéricos da "
                               "matriz e da unidade."));
        }
        // For TAC agregado the dates are the contract's term. The other modalities have them
        // checked with the route, so each operation gets one date check from this function.
        if (!DatasValidas(r))
            m.append(QStringLiteral("Confira a vigência do contrato TAC agregado."));
    }
    if (r.Modalidade == kModalidadeFracionadaCIOT && r.ContratantesAdicionais.isEmpty())
        m.append(kMensagemFracionada);
    if (!CasaPadraoCIOT(c.Matriz, kCNPJMatriz) ||
        (!c.Unidade.isEmpty() && !CasaPadraoCIOT(c.Unidade, kCNPJMatriz))) {
        m.append(QStringLiteral("Confira os CNPJs da matriz e da unidade Pamcard."));
    }
    // The pattern rules out signs, blanks, leading zeros and 0 itself, but ten digits can still
    // exceed the limit.
    bool referenciaOk = CasaPadraoCIOT(c.Referencia, QStringLiteral("[1-9][0-9]{0,9}"));
    if (referenciaOk) {
        // Ten digits fit in 64 bits, so the value is read whole and then compared: 2147483647
        // passes and 2147483648 is refused.
        const qint64 n = c.Referencia.toLongLong(&referenciaOk);
        referenciaOk = referenciaOk && n >= 1 && n <= std::numeric_limits<qint32>::max();
    }
    if (!referenciaOk) {
        m.append(QStringLiteral(
            "Informe a referência numérica da operação Pamcard, entre 1 e 2147483647."));
    }
    // The unit counts only when filled; without that test an empty contractor would match an empty
    // unit.
    if (r.DocumentoContratante != c.Matriz &&
        (c.Unidade.isEmpty() || r.DocumentoContratante != c.Unidade)) {
        m.append(QStringLiteral("O contratante deve corresponder à matriz ou à unidade Pamcard."));
    }
    // The payment goes to the contracted carrier itself, so a different payee is refused even when
    // its document is valid.
    if (r.DocumentoContratado.isEmpty() || r.DocumentoFavorecido != r.DocumentoContratado ||
        r.RNTRC.isEmpty()) {
        m.append(QStringLiteral("Confira o contratado, o RNTRC e o favorecido do pagamento."));
    }
    // The telephone is a number of exactly eight digits, 10000000 to 99999999, with the DDD kept
    // apart. Fields left at their default of 0 fall outside both ranges.
    if (!(PreenchidoAte(c.NomeFavorecido, 40) && PreenchidoAte(c.Logradouro, 40) &&
          PreenchidoAte(c.NumeroEndereco, 5) && PreenchidoAte(c.Bairro, 30) &&
          CasaPadraoCIOT(c.CEP, kCEP) && c.DDD >= 11 && c.DDD <= 99 && c.Telefone >= 10000000 &&
          c.Telefone <= 99999999)) {
        m.append(
            QStringLiteral("Confira nome, logradouro, número, bairro, CEP, DDD e telefone "
                           "fixo do favorecido."));
    }
    if (r.Placa.isEmpty() || r.Eixos < 1)
        m.append(QStringLiteral("Confira placa e eixos da tração."));
    if (!tac) {
        const QString categoria = c.CategoriaVeiculo.trimmed();
        // Blankness is judged on the trimmed text but the limit of three on the text as typed.
        if (categoria.isEmpty() || c.CategoriaVeiculo.size() > 3)
            m.append(QStringLiteral("Confira a categoria da tração."));
        // The cargo nature needs exactly four digits here, where direct ANTT takes one to four:
        // "12" passes there and fails here.
        if (!(r.MunicipioOrigem > 0 && r.MunicipioDestino > 0 && Positivo(r.Distancia) &&
              KmInteiro(r.Distancia) && Positivo(r.Peso) && DatasValidas(r) &&
              CasaPadraoCIOT(r.NaturezaCarga, QStringLiteral("[0-9]{4}")))) {
            m.append(QStringLiteral(
                "Confira municípios, distância inteira, peso, datas e natureza da carga."));
        }
    }
    // Applies to TAC agregado as well, so no Pamcard modality can be declared with instalments.
    if (!AVistaIgualAoFrete(r))
        m.append(QStringLiteral(
            "Informe pagamento à vista por conta corrente com valor igual ao frete."));
    // Both codes default to 0, so a choice that was never made is refused as out of range.
    if (c.TipoItemFrete < 1 || c.TipoItemFrete > 999 || c.MeioPagamento < 1 || c.MeioPagamento > 9)
        m.append(QStringLiteral("Informe os códigos de frete e de pagamento do contrato Pamcard."));
    if (!(CasaPadraoCIOT(c.Banco, kBanco) && PreenchidoAte(c.Agencia, 10) &&
          PreenchidoAte(c.Conta, 20))) {
        m.append(QStringLiteral("Informe banco, agência e conta corrente do favorecido."));
    }
    return m;
}

}  // namespace transport

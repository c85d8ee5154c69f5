/*
 * Writes the CNAB 400 remittance lines of a title for Bradesco and reads the bank's return, and
 * builds the nosso número forms used in print, barcode and file. A title becomes a record "1",
 * then optionally a "2" with messages and further discounts and a "7" with the guarantor, appended
 * in that order to the shared list of lines. The size of that list supplies the sequence numbers,
 * so a line has to be appended before the next one is built. The records take number and digit
 * from one common method, which keeps them in agreement.
 */
#include "banking/bradesco/core/fx_banco_bradesco.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/bradesco/core/campos_bradesco.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/texto_remessa.h"
#include "platform/fxutil/texto.h"

namespace banking {

using namespace bradesco;

namespace {

// 1 January 2000 as a day count: an earlier discount date is written as zeros.
constexpr TDateTime k2000 = 36526;

// Closes a record with its six-digit sequence number and checks the total length. The body passed
// in must therefore be six characters short of the target: 394 for a record of 400.
QString Concluir(QString registro, int sequencia, int tamanho, const char* nome) {
    registro += Num(sequencia, 6, "sequencial do registro");
    ConferirTamanhoRegistro(registro, tamanho, nome);
    return registro;
}

}  // namespace

TFxBancoBradesco::TFxBancoBradesco(TFxBanco* AOwner)
    : TFxBancoPadraoBradesco(AOwner, "BRADESCO", 237, 2, 0) {
    fpCodigosMoraAceitos = QStringLiteral("123");
}

// The factory captures nothing and makes a new layout object for the TFxBanco it is given, so the
// state of one owner's layout is not shared with another's.
void RegistrarLayoutBradesco() {
    RegistrarLayout(cobBradesco,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBradesco>(dono); });
}

// The form for people to read, with separators: wallet 19, number 00000000002 and a digit of 8
// give 19/00000000002-8.
QString TFxBancoBradesco::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// With a two-digit wallet and an eleven-digit number the field has 4 + 2 + 11 + 7 + 1 = 25
// positions. Wallet and number go in as they stand, so they must already have their full width. An
// account longer than seven characters keeps its right end: 0012345678 gives 2345678.
QString TFxBancoBradesco::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return Num(SomenteNumeros(c.Agencia()), 4, "agência") + titulo.Carteira() +
           titulo.NossoNumero() + Num(c.Conta().right(7), 7, "conta") + QChar('0');
}

// Number and digit as the remittance records carry them. The digit stays "0" wherever no number is
// there to calculate it from.
TFxNossoNumeroRemessa TFxBancoBradesco::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    TFxNossoNumeroRemessa r{QStringLiteral("0"), QStringLiteral("0")};
    const QString& nn = titulo.NossoNumero();
    if (Cedente().ResponEmissao == tbBancoEmite) {
        // The comparison is by text, against as many zeros as the current maximum length. With a
        // maximum of 11, only eleven zeros count as "no number yet"; a shorter run of zeros would
        // be treated as a real number and get a calculated digit.
        if (!nn.isEmpty() && nn != Zeros(fpTamanhoMaximoNossoNum)) {
            r.NossoNumero = nn;
            r.Digito = CalcularDigitoVerificador(titulo);
        } else {
            r.NossoNumero = Zeros(
                fpAOwner->CalcularTamMaximoNossoNumero(titulo.Carteira(), nn, Cedente().Convenio));
        }
        return r;
    }
    // When the bank does not issue the boleto the number is passed on unchanged, even if empty,
    // and the zero filling above does not apply.
    r.NossoNumero = nn;
    if (!nn.isEmpty()) {
        r.Digito = CalcularDigitoVerificador(titulo);
    }
    return r;
}

// Brings the four interest kinds to one amount per day, with a month of 30 days. On a document of
// 1000.00, a monthly rate of 3 gives 3 * 1000 / 100 / 30 = 1.00, a monthly amount of 30.00 gives
// 1.00, and a daily rate of 0.1 gives 1.00.
double TFxBancoBradesco::CalcularJurosDia(const TFxTitulo& titulo) const {
    const double valor = titulo.ValorDocumento().ToDouble();
    double juros = 0;
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia:
            juros = titulo.ValorMoraJuros;
            break;
        case cjTaxaMensal:
            juros = titulo.ValorMoraJuros * valor / 100.0 / 30.0;
            break;
        case cjValorMensal:
            juros = titulo.ValorMoraJuros / 30.0;
            break;
        case cjTaxaDiaria:
            juros = titulo.ValorMoraJuros * valor / 100.0;
            break;
        default:
            break;
    }
    // A kind outside the switch, or a rate applied to a document value of zero, leaves 0 here; the
    // configured figure is then returned as it is.
    if (juros == 0 && titulo.ValorMoraJuros > 0) {
        juros = titulo.ValorMoraJuros;
    }
    return juros;
}

// PercentualMulta holds an amount when MultaValorFixo is set: a fine of 20.00 on a document of
// 1000.00 returns 2. A document value of zero returns 0, which avoids the division.
double TFxBancoBradesco::CalcularPercentualMulta(const TFxTitulo& titulo) const {
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().ToDouble();
        return valor > 0 ? titulo.PercentualMulta / valor * 100.0 : 0;
    }
    return titulo.PercentualMulta;
}

// Builds record "1" without appending it; remessa is only counted, for the sequence number. The
// text for 335-394 is prepared ahead of the using enum declaration because, from there on, the
// bare names Num and Brancos mean field kinds and can no longer be called as functions.
QString TFxBancoBradesco::MontarRegistroTransacao400(const TFxTitulo& titulo,
                                                     const QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);

    // 335-394: the guarantor's document and name, or without a document the first message line.
    const QString avalistaOuMensagem =
        !avalista.CNPJCPF.isEmpty()
            ? Num(Documento(avalista.CNPJCPF), 15, "CNPJ/CPF do sacador avalista") + Brancos(2) +
                  Texto(avalista.NomeAvalista, 43)
            : Texto(titulo.Mensagem.value(0), 60);

    using enum TipoCampoCnab;
    // An entry gives start, length, kind, value and a name. The starts are contiguous, each being
    // the previous start plus its length (2 + 19 = 21), and the last field ends at 395 + 6 - 1 =
    // 400. Changing a length means moving the entries after it.
    QString r =
        Registro(400, QStringLiteral("detalhe CNAB 400"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Zeros},
                {21, 1, Zeros},
                {22, 3, TipoCampoCnab::Num, InteiroOuZero(titulo.Carteira()), "carteira"},
                {25, 5, TipoCampoCnab::Num, InteiroOuZero(SomenteNumeros(c.Agencia())), "agência"},
                {30, 7, TipoCampoCnab::Num, InteiroOuZero(SomenteNumeros(c.Conta())), "conta"},
                {37, 1, TipoCampoCnab::Num, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 25, Alfa, titulo.SeuNumero, "controle do participante"},
                {63, 3, Zeros},
                {66, 1, Fixo, titulo.PercentualMulta > 0 ? "2" : "0", "código da multa"},
                {67, 4, Fixo, Escalado(CalcularPercentualMulta(titulo), 4, "percentual de multa"),
                 "percentual de multa"},
                {71, 11, TipoCampoCnab::Num, nn.NossoNumero, "nosso número"},
                {82, 1, Alfa, nn.Digito, "dígito do nosso número"},
                {83, 10, TipoCampoCnab::Valor, titulo.ValorDescontoAntDia,
                 "desconto por dia de antecipação"},
                {93, 1, TipoCampoCnab::Num, CodigoDistribuicaoBoleto(titulo),
                 "emissão da papeleta"},
                {94, 12, TipoCampoCnab::Brancos},
                {106, 1, Fixo, "2", "aviso de débito automático"},
                {107, 2, TipoCampoCnab::Brancos},
                {109, 2, TipoCampoCnab::Num,
                 TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo), "ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, TipoCampoCnab::Valor, titulo.ValorDocumento(), "valor do documento"},
                {140, 8, Zeros},
                {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie do título"},
                {150, 1, Fixo, "N", "identificação"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, Escalado(CalcularJurosDia(titulo), 13, "juros por dia"),
                 "juros por dia"},
                {174, 6, Data6, titulo.DataDesconto < k2000 ? TDateTime(0) : titulo.DataDesconto,
                 "data limite do desconto"},
                {180, 13, TipoCampoCnab::Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, TipoCampoCnab::Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, TipoCampoCnab::Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, TipoCampoCnab::Num, CodigoTipoPagador(titulo), "tipo de inscrição"},
                {221, 14, Inscricao, Documento(sacado.CNPJCPF), "CNPJ/CPF do pagador"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {275, 40, Alfa,
                 Juntar({sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro}),
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Mensagem, "primeira mensagem"},
                {327, 8, Alfa, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {335, 60, Fixo, avalistaOuMensagem, "sacador avalista ou segunda mensagem"},
                {395, 6, TipoCampoCnab::Num, static_cast<int>(remessa.size()) + 1,
                 "sequencial do registro"},
            });
    // The key of the first NF-e alone is added, behind the sequence number, so positions 1 to 400
    // are the same with or without it.
    if (!titulo.ListaDadosNFe.empty()) {
        r += LimparValorCampo(titulo.ListaDadosNFe.front().ChaveNFe);
        // A key that is empty after cleaning leaves the record at 400 and needs no check;
        // otherwise the total must be 400 + 44 = 444.
        if (r.size() != 400) {
            ConferirTamanhoRegistro(r, 444, QStringLiteral("detalhe CNAB 400 com NF-e"));
        }
    }
    return r;
}

QString TFxBancoBradesco::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    // The lines are rewritten in the title itself, even when no record "2" follows.
    for (QString& linha : titulo.Mensagem) {
        linha = TextoRemessa(linha, FxBoleto().RemoveAcentosArqRemessa);
    }
    if (titulo.Mensagem.size() <= 1) {
        return {};
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    QString r;
    r.reserve(400);
    r += QChar('2');
    // value(i) yields an empty text past the end of the list, so the block always fills 4 * 80 =
    // 320 positions. Lines after the fifth are not written.
    for (int i = 1; i <= 4; ++i) {
        r += Texto(titulo.Mensagem.value(i), 80);
    }
    // A date that is not set must still fill its six positions, hence the zeros.
    auto data = [](TDateTime d) {
        return d > 0 ? FormatarDataCnab(d, QStringLiteral("ddmmyy")) : Zeros(6);
    };
    r += data(titulo.DataDesconto2);
    r += Valor(titulo.ValorDesconto2, 13, "valor do segundo desconto");
    r += data(titulo.DataDesconto3);
    r += Valor(titulo.ValorDesconto3, 13, "valor do terceiro desconto");
    r += Brancos(7);
    r += Num(InteiroOuZero(titulo.Carteira()), 3, "carteira");
    r += Num(InteiroOuZero(SomenteNumeros(c.Agencia())), 5, "agência");
    r += Num(InteiroOuZero(SomenteNumeros(c.Conta())), 7, "conta");
    r += Num(c.ContaDigito, 1, "dígito da conta");
    r += Num(nn.NossoNumero, 11, "nosso número");
    r += Num(nn.Digito, 1, "dígito do nosso número");
    // nRegistro is the number of lines already in the file, which makes this record number
    // nRegistro + 1.
    return Concluir(std::move(r), nRegistro + 1, 400, "de mensagens (tipo 2)");
}

// The size of the list is read again for each record. If it holds just a header, the records "1",
// "2" and "7" are numbered 2, 3 and 4; without messages the "7" takes 3.
void TFxBancoBradesco::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    remessa.append(MontarRegistroTransacao400(titulo, remessa));

    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }

    const TFxSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    // The guarantor's name decides on record "7", while positions 335-394 of record "1" depend on
    // the guarantor's document.
    if (!avalista.NomeAvalista.isEmpty()) {
        const TFxCedente& c = Cedente();
        const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
        QString g;
        g.reserve(400);
        g += QChar('7');
        g += Texto(Juntar({avalista.Logradouro, avalista.Numero, avalista.Bairro}).trimmed(), 45);
        g += CampoTexto(SomenteNumeros(avalista.CEP), 8, QChar('0'));
        g += Texto(avalista.Cidade, 20);
        g += Texto(avalista.UF, 2);
        g += Brancos(290);
        g += Num(titulo.Carteira(), 3, "carteira");
        g += Num(SomenteNumeros(c.Agencia()), 5, "agência");
        g += Num(c.Conta(), 7, "conta");
        g += CampoNumerico(c.ContaDigito, 1, QStringLiteral("dígito da conta"), QChar(' '));
        g += Num(nn.NossoNumero, 11, "nosso número");
        g += CampoNumerico(nn.Digito, 1, QStringLiteral("dígito do nosso número"), QChar(' '));
        remessa.append(Concluir(std::move(g), static_cast<int>(remessa.size()) + 1, 400,
                                "de sacador avalista (tipo 7)"));
    }
}

void TFxBancoBradesco::LerRetorno400(const QStringList& retorno) {
    // The first detail's CNPJ/CPF, the agency, the account and the company code are compared
    // through the layout's table.
    CabecalhoRetorno(*this, retorno, 77, fpNumero);
    // The original size goes to restaura before the member is changed, and that object lives until
    // the method ends, after the base class has read the return. MontarNossoNumeroRemessa uses the
    // same member for its test on zeros, so a changed size must not outlast the reading.
    const int tamanho = fpTamanhoMaximoNossoNum;
    TamanhoNossoNumero restaura(*this, tamanho);
    if (FxBoleto().LerNossoNumeroCompleto) {
        // One character more than usual, for example 12 instead of 11, applies while the whole
        // number is wanted.
        fpTamanhoMaximoNossoNum = tamanho + 1;
    }
    TFxBancoClass::LerRetorno400(retorno);
}

// mid counts from 0, so the URL is taken from positions 29-105 and the transaction id from
// 106-140. A line too short for them yields empty texts, and the title's QR code is set only when
// both are present.
void TFxBancoBradesco::LerRetorno400Transacao4(TFxTitulo& titulo, const QString& linha) {
    const QString url = linha.mid(28, 77).trimmed();
    const QString txId = linha.mid(105, 35).trimmed();
    if (!url.isEmpty() && !txId.isEmpty()) {
        titulo.QrCode.PIXQRCodeDinamico(url, txId, titulo);
    }
}

}  // namespace banking

// Cresol layout: the Cresol SC/RS layout under number 133, with its own CNAB 240 remittance
// (segments P, Q, R) and return (T, U).
#include "banking/cresol/core/fx_banco_cresol.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Gives the two-digit movement code that ends the common start of segments P, Q and R. A kind
// without a case, including one added later, is sent as 01, the code for a new title.
QString Movimento240(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("10");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("11");
        default:
            return QStringLiteral("01");
    }
}

// Compares the whole text with exact case, so DM and DMI cannot be confused, the order of the rows
// is free, and a lower-case dm ends as 99. Unlike the issuer code below, an unlisted species is
// not refused.
QString Especie240(const QString& especie) {
    struct Especie {
        const char* sigla;
        const char* codigo;
    };
    static const Especie kEspecies[] = {
        {"CH", "01"}, {"DM", "02"}, {"DMI", "02"}, {"DS", "04"}, {"DSI", "04"}, {"DR", "06"},
        {"LC", "07"}, {"NP", "12"}, {"RC", "17"},  {"ND", "19"}, {"BDP", "32"},
    };
    for (const Especie& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QString::fromLatin1(e.codigo);
        }
    }
    return QStringLiteral("99");
}

// Gives the issuer code for position 61 of segment P. A value without a case stops the remittance
// with an exception instead of falling back to a default.
QString Emissao240(TFxResponEmissao emissao) {
    switch (emissao) {
        case tbCliEmite:
            return QStringLiteral("2");
        case tbBancoEmite:
            return QStringLiteral("1");
        case tbBancoReemite:
            return QStringLiteral("3");
        case tbBancoNaoReemite:
            return QStringLiteral("4");
        default:
            // No code of the bank: a guess would tell it another issuer.
            throw EFxBoleto(
                QStringLiteral("O campo identificação da emissão do boleto (segmento P, "
                               "posição 61) não tem código para o banco emitir o "
                               "boleto pré-impresso."));
    }
}

}  // namespace

// The SC/RS base is constructed first, so the identity, accepted interest codes and layout
// versions set here replace the values it left.
TFxBancoCresol::TFxBancoCresol(TFxBanco* AOwner) : TFxBancoCresolSCRS(AOwner) {
    DefinirIdentidade(133, 3, "Cresol", 0);
    fpCodigosMoraAceitos = QStringLiteral("012");
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
}

// Ties cobBancoCresol to this class; it has to run before that type is selected on a boleto.
void RegistrarLayoutCresol() {
    RegistrarLayoutDe<TFxBancoCresol>(cobBancoCresol);
}

// A title with no fine also gets 1. That happens when segment R is written only for a discount,
// and the fine amount beside the code is then zero.
QString TFxBancoCresol::CodigoMultaRemessa(const TFxTitulo& titulo) {
    // A fixed fine is an amount ("1"), never a rate.
    if (titulo.PercentualMulta > 0 && !titulo.MultaValorFixo) {
        return QStringLiteral("2");
    }
    return QStringLiteral("1");
}

// LerRetorno240 also uses this start position when it reports a number that is not numeric.
int TFxBancoCresol::DefinePosicaoNossoNumeroRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 38 : 71;
}

// The hyphen is for display: segment P strips it again, so an eleven-digit number and its check
// digit exactly fill the twelve positions there.
QString TFxBancoCresol::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoCresol::GerarRegistroHeader240(int numeroRemessa) {
    // The file header names the confederation; the layout keeps its own name.
    struct Restaurar {
        // A reference to the live member, while the next field is a copy taken before the name
        // changes. The destructor therefore puts the old name back after the base has built the
        // header, and also when the base throws.
        QString& nome;
        QString anterior;
        ~Restaurar() { nome = anterior; }
    } restaurar{fpNome, fpNome};
    // The guard above must exist before this assignment, or it would save the confederation's name
    // as the one to restore.
    fpNome = QStringLiteral("CRESOL CONFEDERAÇÃO");
    return TFxBancoCresolSCRS::GerarRegistroHeader240(numeroRemessa);
}

// Returns the lines of one title joined by CR LF, with none after the last: segments P and Q, and
// R when a further discount or a fine calls for it. It also advances the batch counters, so
// calling it twice for a title counts that title twice.
QString TFxBancoCresol::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString numero = titulo.NossoNumero();
    // A number made only of zeros stays without a check digit, and an empty one compares equal to
    // zero repeated zeros and takes the same path. Both reach the record as twelve zeros.
    const QString nossoNumero = numero != QString(numero.size(), QChar('0'))
                                    ? MontarCampoNossoNumero(titulo).remove(QChar('-'))
                                    : numero;
    // rightJustified pads but does not shorten, so a longer number has to be refused here to keep
    // the field at twelve characters.
    if (nossoNumero.size() > 12) {
        throw EFxBoleto(QStringLiteral("O campo nosso número (segmento P, posições 46 a 57) "
                                       "aceita até 12 caracteres: %1")
                            .arg(nossoNumero));
    }
    const QString movimento = Movimento240(titulo.OcorrenciaOriginal.Tipo);
    // This and the other refusals up to the interest code come before the first call of inicio, so
    // a title rejected by them has not yet advanced the record counter.
    const QString emissao = Emissao240(c.ResponEmissao);
    // The payer's kind from the document's length: for the record only.
    const QString documento = layout::Documento(sacado.CNPJCPF);
    // A CPF has 11 digits and a CNPJ 14, so anything under 12, an empty document included, is sent
    // as kind 1.
    const bool pessoaFisica = documento.size() < 12;
    // Either field alone is enough to ask for protest. Without one of them DiasDeProtesto is
    // ignored, and segment P gets code 3 with zero days.
    const bool protesto = titulo.CodigoNegativacao == cnProtestarCorrido ||
                          titulo.CodigoNegativacao == cnProtestarUteis ||
                          titulo.TipoDiasProtesto == diCorridos ||
                          titulo.TipoDiasProtesto == diUteis;
    const int diasProtesto = protesto ? titulo.DiasDeProtesto : 0;
    // A code set on the title wins. Otherwise it is derived from CodigoMoraJuros, but only when
    // there is interest to charge; a title without interest keeps it empty and is written with 0.
    QString codigoMora = titulo.CodigoMora();
    if (codigoMora.isEmpty() && titulo.ValorMoraJuros > 0) {
        if (titulo.CodigoMoraJuros == cjValorDia) {
            codigoMora = QStringLiteral("1");
        } else if (titulo.CodigoMoraJuros == cjTaxaMensal) {
            codigoMora = QStringLiteral("2");
        } else {
            // Without the kind, the bank could not tell a daily amount from a monthly rate, so the
            // title is refused.
            throw EFxBoleto(QStringLiteral("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"));
        }
    }
    const bool comJuros = titulo.ValorMoraJuros > 0;
    // The discount date is sent only when both amount and date are present; otherwise a zero date
    // goes to the field.
    const bool comDesconto = titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0;

    // Builds the 17 characters that open each segment: bank, batch 0001 with record type 3,
    // sequence, segment letter, a blank and the movement. With the counter at zero and movement
    // 01, segment P starts 1330001300001P 01. Each call takes the next sequence number, so it must
    // run exactly once per record and in the order the records are written.
    auto inicio = [&](const char* segmento) {
        ++fpQtdRegsLote;
        return CampoNumerico(fpNumero, 3, "número do banco") + QStringLiteral("00013") +
               CampoNumerico(fpQtdRegsLote, 5, "sequencial do registro no lote") +
               QLatin1String(segmento) + QChar(' ') + movimento;
    };
    using enum TipoCampoCnab;
    // Each row gives start, width, kind, value and the field's name. Every start is the previous
    // start plus its width, up to 230 + 11 - 1 = 240, so a changed width means moving all the rows
    // after it.
    QString registros =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 17, Fixo, inicio("P"), "início do segmento"},
                {18, 5, Num, SemZerosAEsquerda(SomenteNumeros(c.Agencia())), "agência"},
                {23, 1, Fixo, "0", "dígito da agência"},
                {24, 12, Num, SemZerosAEsquerda(SomenteNumeros(c.Conta())), "conta"},
                {36, 1, Num,
                 c.ContaDigito.trimmed().isEmpty() ? QStringLiteral("0") : c.ContaDigito.trimmed(),
                 "dígito da conta"},
                {37, 1, Brancos},
                {38, 8, Zeros},
                {46, 12, Fixo, nossoNumero.rightJustified(12, QChar('0')), "nosso número"},
                {58, 1, Alfa, titulo.Carteira().trimmed().left(1), "carteira"},
                {59, 2, Fixo, "00", "cadastramento e tipo de documento"},
                {61, 1, Fixo, emissao, "identificação da emissão do boleto"},
                {62, 1, Fixo, titulo.CarteiraEnvio != tceCedente ? "1" : "2",
                 "identificação da distribuição"},
                {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
                {101, 5, Zeros},
                {106, 1, Brancos},
                {107, 2, Fixo, Especie240(titulo.EspecieDoc), "espécie"},
                {109, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
                {118, 1, Fixo, codigoMora.isEmpty() ? QStringLiteral("0") : codigoMora.left(1),
                 "código de juros"},
                {119, 8, Data8, comJuros ? titulo.DataMoraJuros : TDateTime(0), "data de juros"},
                {127, 15, Fixo, layout::Escalado(titulo.ValorMoraJuros, 15, "juros de mora"),
                 "juros de mora"},
                {142, 1, Fixo, TipoDescontoToString(titulo.TipoDesconto), "código do desconto"},
                {143, 8, Data8, comDesconto ? titulo.DataDesconto : TDateTime(0),
                 "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.SeuNumero, "seu número"},
                {221, 1, Fixo, diasProtesto > 0 ? "1" : "3", "código de protesto"},
                {222, 2, Num, diasProtesto > 0 ? diasProtesto : 0, "dias de protesto"},
                {224, 1, Fixo, "0", "código de baixa"},
                {225, 3, Brancos},
                {228, 2, Fixo, "09", "moeda"},
                {230, 11, Zeros},
            });
    registros += QLatin1String("\r\n");
    // Built in a statement of its own after segment P, which guarantees that inicio numbers Q
    // right after P.
    registros +=
        Registro(240, QStringLiteral("segmento Q"))
            .Montar({
                {1, 17, Fixo, inicio("Q"), "início do segmento"},
                {18, 1, Fixo, pessoaFisica ? "1" : "2", "tipo de inscrição do pagador"},
                {19, 15, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {34, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {74, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do pagador"},
                {114, 15, Alfa, sacado.Bairro, "bairro do pagador"},
                // The CEP is a number: its eight digits zero-filled on the left.
                {129, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {137, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {152, 2, Alfa, sacado.UF, "UF do pagador"},
                {154, 1, Fixo, "0", "tipo de inscrição do avalista"},
                {155, 15, Zeros},
                {170, 40, Brancos},
                {210, 3, Fixo, "000", "banco correspondente"},
                {213, 28, Brancos},
            });
    const bool desconto2 = titulo.TipoDesconto2 != tdNaoConcederDesconto;
    const bool desconto3 = titulo.TipoDesconto3 != tdNaoConcederDesconto;
    // Segment R is optional, and inicio runs only inside this branch, so the sequence has no gap
    // when R is left out. The first discount plays no part here because segment P already carries
    // it.
    if (desconto2 || desconto3 || titulo.PercentualMulta > 0) {
        // The branch may have been entered for a discount alone, so the fine amount still needs
        // its own test.
        const bool multa = titulo.PercentualMulta > 0;
        registros += QLatin1String("\r\n");
        registros +=
            Registro(240, QStringLiteral("segmento R"))
                .Montar({
                    {1, 17, Fixo, inicio("R"), "início do segmento"},
                    {18, 1, Fixo, TipoDescontoToString(titulo.TipoDesconto2),
                     "código do segundo desconto"},
                    {19, 8, Data8, desconto2 ? titulo.DataDesconto2 : TDateTime(0),
                     "data do segundo desconto"},
                    {27, 15, Valor, desconto2 ? titulo.ValorDesconto2 : Currency(),
                     "valor do segundo desconto"},
                    {42, 1, Fixo, TipoDescontoToString(titulo.TipoDesconto3),
                     "código do terceiro desconto"},
                    {43, 8, Data8, desconto3 ? titulo.DataDesconto3 : TDateTime(0),
                     "data do terceiro desconto"},
                    {51, 15, Valor, desconto3 ? titulo.ValorDesconto3 : Currency(),
                     "valor do terceiro desconto"},
                    {66, 1, Fixo, CodigoMultaRemessa(titulo), "código da multa"},
                    {67, 8, Fixo, DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy")),
                     "data da multa"},
                    {75, 15, Fixo,
                     layout::Escalado(multa ? titulo.PercentualMulta : 0, 15, "multa"), "multa"},
                    {90, 110, Brancos},
                    {200, 8, Zeros},
                    {208, 3, Fixo, "000", "banco do débito"},
                    {211, 5, Zeros},
                    {216, 1, Brancos},
                    {217, 12, Zeros},
                    {229, 2, Brancos},
                    {231, 1, Fixo, "0", "aviso de débito"},
                    {232, 9, Brancos},
                });
    }
    // Runs once all segments are built, so a title whose record throws is not counted in the
    // batch.
    ContarTituloLote(titulo);
    return registros;
}

// Takes file data, and if asked the beneficiary, from the header, then hands the lines to
// LerTitulosSegmentos240 with two callbacks. The first fills a title from segment T and the second
// completes it with the amounts and dates of segment U, so U relies on the occurrence that T
// stored.
void TFxBancoCresol::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 1, fpNumero);
    // Day, month and four-digit year start at 144, 146 and 148, so 12032025 is 12 March 2025. A
    // date of zeros leaves DataArquivo at 0 instead of being parsed.
    boleto.DataArquivo = header.Inteiro(144, 8, 0) > 0 ? header.Data(144, 146, 148, 4) : 0;
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    const QString nome = header.Aparado(73, 30);
    const bool juridica = header.Copiar(18, 1) == QLatin1String("2");
    // Both kinds end at position 32: a CNPJ takes the 14 digits from 19, and a CPF the last 11,
    // from 22.
    const QString documento =
        layout::Documento(juridica ? header.Copiar(19, 14) : header.Copiar(22, 11));
    const QString convenio = header.Aparado(33, 20);
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.Convenio = convenio;
        c.SetAgencia(header.Aparado(53, 5));
        c.AgenciaDigito = header.Aparado(58, 1);
        c.SetConta(header.Aparado(59, 12));
        c.ContaDigito = header.Aparado(71, 1);
        c.SetTipoInscricao(header.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
    }

    LerTitulosSegmentos240(
        *this, retorno,
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            const QString ocorrencia = linha.Copiar(16, 2);
            // toInt returns 0 for text it cannot read, so without this check a damaged code would
            // be looked up as occurrence 0.
            if (!SoDigitos(ocorrencia)) {
                linha.Falhar(16, 2, QStringLiteral("código de movimento não numérico"));
            }
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia.toInt());
            // Strictness depends on the occurrence, so it is set after the kind is known and
            // before the due date and amount are read further down.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.SeuNumero = linha.Copiar(106, 25);
            titulo.NumeroDocumento = linha.Copiar(59, fpTamanhoNumeroDocumento);
            titulo.SetCarteira(linha.Copiar(39, 2));
            const QString carac = linha.Copiar(58, 1);
            if (!SoDigitos(carac)) {
                linha.Falhar(58, 1, QStringLiteral("característica do título não numérica"));
            }
            GuardarCaracteristica240(titulo, carac.toInt());
            LerVencimentoEValorSegmentoT240(linha, titulo, 78, 4);
            // At most eleven characters are kept, the width named in the error below. Blanks
            // around the number are ignored by the check, but the text is handed on untrimmed.
            const QString nossoNumero = DefineNossoNumeroRetorno(linha.Texto()).left(11);
            if (!SoDigitos(nossoNumero.trimmed())) {
                linha.Falhar(DefinePosicaoNossoNumeroRetorno(), 11,
                             QStringLiteral("nosso número não numérico"));
            }
            titulo.SetNossoNumero(nossoNumero);
            // The bank's reasons are those of its CNAB 400 table, by their text codes.
            for (int pos = 214; pos <= 222; pos += 2) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo.trimmed().isEmpty() || motivo == QLatin1String("00")) {
                    continue;
                }
                // Code and description are appended together, so the same index in both lists
                // refers to the same reason.
                titulo.MotivoRejeicaoComando.append(motivo);
                titulo.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, motivo));
            }
        },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // A segment before the title's T completes no title.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(78, 15, 0) != 0);
            // The amounts are fifteen digits wide, starting at 18, 33, 48, 63 and 78; the field at
            // 93 is passed over, and reading resumes at 108 and 123. Strictness was set just
            // before so that it covers all of them.
            titulo.ValorMoraJuros = linha.Valor(18, 15).ToDouble();
            titulo.ValorDesconto = linha.Valor(33, 15);
            titulo.ValorAbatimento = linha.Valor(48, 15);
            titulo.ValorIOF = linha.Valor(63, 15);
            titulo.ValorRecebido = linha.Valor(78, 15);
            titulo.ValorOutrasDespesas = linha.Valor(108, 15);
            titulo.ValorOutrosCreditos = linha.Valor(123, 15);
            LerDatasSegmentoU240(linha, titulo, 8);
        });
}

}  // namespace banking

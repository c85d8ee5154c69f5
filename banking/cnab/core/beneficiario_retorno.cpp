/*
 * Checks that a return file belongs to the configured beneficiary by cutting fields from its lines
 * and comparing them with the values held in a table. The table is filled through Definir, Ausente
 * and Acrescentar or directly in its vectors, may be pruned against the file by SemCamposEmBranco,
 * and then goes to ConferirBeneficiarioRetorno, which throws EFxBoleto at the first field that
 * differs. Both sides of a comparison pass through ValorComparadoBeneficiario, while the refusal
 * texts keep the zeros and punctuation that the comparison drops.
 */
#include "banking/cnab/core/beneficiario_retorno.h"

#include "banking/cnab/core/fx_boleto_erro.h"

#include <algorithm>

namespace banking {

namespace {

// The field as the file holds it, trimmed (a split field, its parts trimmed and joined); a line
// too short for it reads as blank.
QString DoArquivo(const QStringList& linhas, const CampoBeneficiario& campo) {
    if (campo.linha < 0 || campo.linha >= linhas.size()) {
        return {};
    }
    const QString& linha = linhas[campo.linha];
    // Positions are 1-based and mid counts from 0, hence the − 1. Each part is trimmed before the
    // join, so blanks between them vanish: "1 00130012   3" with 8 places at 3 and 1 at 14 gives
    // "001300123".
    QString valor = linha.mid(campo.posicao - 1, campo.tamanho).trimmed();
    if (campo.posicaoFinal > 0) {
        valor += linha.mid(campo.posicaoFinal - 1, campo.tamanhoFinal).trimmed();
    }
    return valor;
}

// The field of the item, on the given line when the table has one there.
const CampoBeneficiario* Campo(const TabelaBeneficiarioRetorno& tabela, ItemBeneficiario item,
                               int linha = -1) {
    // A field on the wanted line wins; failing that, the first one of the item in table order,
    // which may sit on another line. The result points into `tabela.campos` and is valid only
    // while that vector is unchanged.
    const CampoBeneficiario* achado = nullptr;
    for (const CampoBeneficiario& c : tabela.campos) {
        if (c.item == item) {
            if (c.linha == linha) {
                return &c;
            }
            if (achado == nullptr) {
                achado = &c;
            }
        }
    }
    return achado;
}

QString Recusa(const QStringList& linhas, const TabelaBeneficiarioRetorno& tabela,
               const CampoBeneficiario& campo, const QString& arquivo) {
    // The two-argument arg fills both places in one pass, so a "%2" inside the file's value is not
    // taken for a place.
    if (campo.mensagem.contains(QLatin1String("%1"))) {
        if (campo.valorBruto && campo.linha >= 0 && campo.linha < linhas.size()) {
            return campo.mensagem.arg(linhas[campo.linha].mid(campo.posicao - 1, campo.tamanho),
                                      campo.configurado);
        }
        return campo.mensagem.arg(arquivo.trimmed(), campo.configurado.trimmed());
    }
    if (!campo.mensagem.isEmpty()) {
        return RecusaComPalavras(campo.mensagem, arquivo, campo.configurado);
    }
    switch (campo.item) {
        case ItemBeneficiario::Documento:
            return RecusaDocumentoRetorno(arquivo, campo.configurado);
        case ItemBeneficiario::Convenio:
            return RecusaConvenioRetorno(arquivo, campo.configurado);
        case ItemBeneficiario::Agencia:
        case ItemBeneficiario::Conta:
            break;
    }
    // Agency and account name the account together, as the file and the beneficiary hold
    // them.
    const CampoBeneficiario* agencia = Campo(tabela, ItemBeneficiario::Agencia, campo.linha);
    const CampoBeneficiario* conta = Campo(tabela, ItemBeneficiario::Conta, campo.linha);
    if (conta == nullptr) {
        conta = Campo(tabela, ItemBeneficiario::Convenio, campo.linha);
    }
    return RecusaContaRetorno(agencia ? DoArquivo(linhas, *agencia) : QString(),
                              conta ? DoArquivo(linhas, *conta) : QString(),
                              agencia ? agencia->configurado : QString(),
                              conta ? conta->configurado : QString());
}

}  // namespace

QString RecusaDocumentoRetorno(const QString& arquivo, const QString& configurado) {
    return QStringLiteral(
               "CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente "
               "(CNPJ\\CPF: %2)!")
        .arg(arquivo.trimmed(), configurado.trimmed());
}

QString RecusaConvenioRetorno(const QString& arquivo, const QString& configurado) {
    return QStringLiteral("Convênio: %1 do arquivo não corresponde ao convênio %2 do Cedente!")
        .arg(arquivo.trimmed(), configurado.trimmed());
}

QString RecusaContaRetorno(const QString& agenciaArquivo, const QString& contaArquivo,
                           const QString& agenciaConfigurada, const QString& contaConfigurada) {
    return QStringLiteral(
               "Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do "
               "Cedente (Agencia: %3 \\ Conta: %4)!")
        .arg(agenciaArquivo.trimmed(), contaArquivo.trimmed(), agenciaConfigurada.trimmed(),
             contaConfigurada.trimmed());
}

QString RecusaComPalavras(const QString& palavras, const QString& arquivo,
                          const QString& configurado) {
    return QStringLiteral("%1 (arquivo: %2; Cedente: %3)")
        .arg(palavras, arquivo.trimmed(), configurado.trimmed());
}

bool TabelaBeneficiarioRetorno::Traz(ItemBeneficiario item) const {
    return Campo(*this, item) != nullptr;
}

// A replaced field keeps its place in the vector, and so its turn in the comparison. That path
// leaves `ausentes` alone, because Ausente already removes an item's fields when it records the
// item as absent.
void TabelaBeneficiarioRetorno::Definir(const CampoBeneficiario& campo) {
    for (CampoBeneficiario& c : campos) {
        if (c.item == campo.item) {
            c = campo;
            return;
        }
    }
    std::erase_if(ausentes, [&](const ItemAusente& a) { return a.item == campo.item; });
    campos.push_back(campo);
}

// Both lists are purged of the item first, so it ends with no field and a single reason, the
// latest one.
void TabelaBeneficiarioRetorno::Ausente(ItemBeneficiario item, const QString& motivo) {
    std::erase_if(campos, [&](const CampoBeneficiario& c) { return c.item == item; });
    std::erase_if(ausentes, [&](const ItemAusente& a) { return a.item == item; });
    ausentes.push_back({item, motivo});
}

// Works in two passes: whether an item has lost its last field is known only once the blank ones
// are gone. An account blank in the header but present on a detail therefore stays carried.
void TabelaBeneficiarioRetorno::SemCamposEmBranco(const QStringList& linhas) {
    std::vector<CampoBeneficiario> emBranco;
    std::erase_if(campos, [&](const CampoBeneficiario& c) {
        if (!ValorComparadoBeneficiario(DoArquivo(linhas, c)).isEmpty()) {
            return false;
        }
        emBranco.push_back(c);
        return true;
    });
    for (const CampoBeneficiario& c : emBranco) {
        // A reason already recorded is kept, so an item with several blank fields gets one entry,
        // with the positions of the first.
        const bool dito = std::any_of(ausentes.begin(), ausentes.end(),
                                      [&](const ItemAusente& a) { return a.item == c.item; });
        if (!Traz(c.item) && !dito) {
            // The end position is inclusive: 4 places from 5 read "5-8".
            ausentes.push_back({c.item, QStringLiteral("o arquivo deixa %1-%2 %3 em branco")
                                            .arg(c.posicao)
                                            .arg(c.posicao + c.tamanho - 1)
                                            .arg(c.linha == 0 ? QStringLiteral("do header")
                                                              : QStringLiteral("do detalhe"))});
        }
    }
}

// Fields go in before absences, so an item that `outra` holds in both lists ends up absent.
void TabelaBeneficiarioRetorno::Acrescentar(const TabelaBeneficiarioRetorno& outra) {
    for (const CampoBeneficiario& c : outra.campos) {
        Definir(c);
    }
    for (const ItemAusente& a : outra.ausentes) {
        Ausente(a.item, a.motivo);
    }
}

QString ValorComparadoBeneficiario(const QString& valor) {
    QString v;
    v.reserve(valor.size());
    for (const QChar ch : valor) {
        // Separators and non-ASCII letters are dropped, so "12.345-6" and "123456" compare equal.
        if (ch.isLetterOrNumber() && ch.unicode() < 128) {
            v += ch.toUpper();
        }
    }
    // Runs after the filter, so zeros behind a separator count as leading too. A value of zeros
    // alone becomes empty, which is why zero and blank are treated alike.
    qsizetype zeros = 0;
    while (zeros < v.size() && v[zeros] == QChar('0')) {
        ++zeros;
    }
    return v.mid(zeros);
}

void ConferirBeneficiarioRetorno(const QStringList& linhas,
                                 const TabelaBeneficiarioRetorno& tabela) {
    // The order of the table decides which refusal is raised when several fields differ.
    for (const CampoBeneficiario& campo : tabela.campos) {
        const QString arquivo = DoArquivo(linhas, campo);
        const QString doArquivo = ValorComparadoBeneficiario(arquivo);
        // With `conferidoEmBranco` set, "000000" is compared as empty text: it is refused against
        // "123" and accepted against a blank configured value.
        if (doArquivo.isEmpty() && !campo.conferidoEmBranco) {
            continue;
        }
        if (doArquivo != ValorComparadoBeneficiario(campo.configurado)) {
            throw EFxBoleto(Recusa(linhas, tabela, campo, arquivo));
        }
    }
}

}  // namespace banking

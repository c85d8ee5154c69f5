/*
 * Writes fixed-width records from tables of positioned fields. The Montar functions lead to
 * MontarCampos, which walks the fields in order, demands that each start where the last one ended,
 * and has Escrever put the value straight into the record's buffer. MontarSobre merges a base
 * table with a layout's own fields in one pass and falls back to sorting and MontarCampos when
 * that fails. Escrever picks the conversion by field type and fills exactly the field's width or
 * raises EFxBoleto, which is what lets the buffers start uninitialised.
 */
#include "banking/cnab/core/registro_cnab.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "banking/cnab/core/texto_remessa.h"

namespace banking {

namespace {

void Preencher(QChar* destino, int n, QChar c) {
    for (int i = 0; i < n; ++i) {
        destino[i] = c;
    }
}

// A text left-aligned and cut, control characters dropped.
void EscreverTexto(const QString& valor, int tamanho, QChar* destino) {
    // `k` counts characters written, not read, so a dropped control character takes no room and
    // the text after it moves left.
    int k = 0;
    for (QChar c : valor) {
        if (k == tamanho) {
            break;
        }
        const char16_t u = c.unicode();
        if (u < 32 || u == 127) {
            continue;
        }
        destino[k++] = c;
    }
    Preencher(destino + k, tamanho - k, QChar(' '));
}

// Digits right-aligned and zero-filled; false when they do not fit.
bool EscreverNumero(std::uint64_t valor, int tamanho, QChar* destino) {
    // Digits are written from the right. The loop body runs at least once, so 0 gives a digit too:
    // 123 in 5 positions is 00123. With 1234 in 3 positions, 234 is already written when the room
    // runs out, so after false the destination holds a partial number and the caller must give the
    // record up.
    int k = tamanho;
    do {
        if (k == 0) {
            return false;
        }
        destino[--k] = QChar(static_cast<char16_t>('0' + valor % 10));
        valor /= 10;
    } while (valor != 0);
    Preencher(destino, k, QChar('0'));
    return true;
}

void EscreverDoisDigitos(int n, QChar* destino) {
    // The first remainder keeps the tens digit in range when n has more than two digits.
    destino[0] = QChar(static_cast<char16_t>('0' + n / 10 % 10));
    destino[1] = QChar(static_cast<char16_t>('0' + n % 10));
}

}  // namespace

RegistroCnab::RegistroCnab(int tamanho, QString nome, bool removerAcentos)
    : tamanho_(tamanho), nome_(std::move(nome)), removerAcentos_(removerAcentos) {}

QString RegistroCnab::Montar(std::initializer_list<CampoCnab> campos) const {
    return MontarCampos(static_cast<int>(campos.size()), campos.begin(), nullptr);
}

QString RegistroCnab::Montar(const CampoCnab* const* campos, int quantos) const {
    return MontarCampos(quantos, nullptr, campos);
}

QString RegistroCnab::MontarSobre(std::span<const CampoCnab> base,
                                  std::initializer_list<CampoCnab> proprios) const {
    // A record written for every title: with both tables in position order, as the layouts
    // give them, each field is written as the two are merged, without copying, sorting or
    // listing the fields. A field out of place (a table out of order, a gap, an overlap) leaves
    // the record to the general way below, which sorts the tables and names the fault.
    {
        // The buffer is uninitialised and is returned from here when the fields have filled it
        // from 1 to `tamanho_`. On any other outcome it is discarded and the record is built again
        // below.
        QString r(tamanho_, Qt::Uninitialized);
        QChar* const saida = r.data();
        int proxima = 1;
        const auto escrever = [&](const CampoCnab& c) {
            // A misplaced field returns false here instead of raising. A bad value, however,
            // raises from Escrever at once, without reaching the general way.
            if (c.posicao != proxima || c.tamanho <= 0 || c.posicao + c.tamanho - 1 > tamanho_) {
                return false;
            }
            Escrever(c, saida + c.posicao - 1);
            proxima += c.tamanho;
            return true;
        };
        const CampoCnab* const fim = proprios.end();
        const CampoCnab* proximo = proprios.begin();  // the next own field to write
        // Two cursors are needed because an own field can be passed as a cover before it is
        // written. Own fields 9-12 and 13-17 over a base field 9-17: that base field is skipped
        // with nothing written; at base field 18 `cobre` moves past both, and then `proximo`
        // writes both before 18.
        const CampoCnab* cobre = proprios.begin();    // the first own field ending after b starts
        bool emOrdem = true;
        for (const CampoCnab& b : base) {
            // The sum is the first position after the own field, so one ending at 17 is passed
            // when the base field starts at 18.
            while (cobre != fim && cobre->posicao + cobre->tamanho <= b.posicao) {
                ++cobre;
            }
            if (cobre != fim && cobre->posicao < b.posicao + b.tamanho) {
                continue;
            }
            // Own fields wait until a base field that survives comes after them, which keeps the
            // writing in position order.
            while (emOrdem && proximo != fim && proximo->posicao < b.posicao) {
                emOrdem = escrever(*proximo++);
            }
            if (!emOrdem || !escrever(b)) {
                emOrdem = false;
                break;
            }
        }
        while (emOrdem && proximo != fim) {
            emOrdem = escrever(*proximo++);
        }
        // The next free position must be one past the end; a record that stops short goes to the
        // general way, which raises the error with its length.
        if (emOrdem && proxima == tamanho_ + 1) {
            return r;
        }
    }
    // Any other table: the base fields no own field overlaps and the own fields, sorted.
    std::vector<const CampoCnab*> campos;
    campos.reserve(base.size() + proprios.size());
    for (const CampoCnab& b : base) {
        // Two ranges overlap when each starts before the other ends. Base 9-17 and own 18 do not:
        // 18 < 18 is false, so the base field stays.
        const bool coberto = std::any_of(proprios.begin(), proprios.end(), [&](const CampoCnab& p) {
            return p.posicao < b.posicao + b.tamanho && b.posicao < p.posicao + p.tamanho;
        });
        if (!coberto) {
            campos.push_back(&b);
        }
    }
    for (const CampoCnab& p : proprios) {
        campos.push_back(&p);
    }
    // The stable order keeps two fields at the same position as they were listed, so the error
    // names the later one as out of place.
    std::stable_sort(campos.begin(), campos.end(), [](const CampoCnab* a, const CampoCnab* b) {
        return a->posicao < b->posicao;
    });
    return Montar(campos.data(), static_cast<int>(campos.size()));
}

// One of `lista` and `enderecos` is given and the other is null: fields side by side in an array,
// or the addresses of fields held elsewhere.
QString RegistroCnab::MontarCampos(int quantos, const CampoCnab* lista,
                                   const CampoCnab* const* enderecos) const {
    QString r(tamanho_, Qt::Uninitialized);
    QChar* saida = r.data();
    int proxima = 1;
    for (int i = 0; i < quantos; ++i) {
        const CampoCnab& campo = lista != nullptr ? lista[i] : *enderecos[i];
        // After fields 1-3 and 4-7 the next position is 8: a field at 9 is a gap and one at 7 an
        // overlap, and both fail here. The width test comes before the write, so nothing is put
        // outside the buffer.
        if (campo.posicao != proxima || campo.tamanho <= 0 ||
            campo.posicao + campo.tamanho - 1 > tamanho_) {
            throw EFxBoleto(QStringLiteral("O registro %1 tem o campo %2 fora de ordem: "
                                           "posição %3, tamanho %4 (esperada a posição %5).")
                                .arg(nome_, QString::fromUtf8(campo.nome))
                                .arg(campo.posicao)
                                .arg(campo.tamanho)
                                .arg(proxima));
        }
        Escrever(campo, saida + campo.posicao - 1);
        proxima += campo.tamanho;
    }
    // The loop can't see a missing tail, so the total is checked here; an empty table also fails,
    // with 0 positions.
    if (proxima != tamanho_ + 1) {
        throw EFxBoleto(QStringLiteral("O registro %1 tem %2 posições; o leiaute pede %3.")
                            .arg(nome_)
                            .arg(proxima - 1)
                            .arg(tamanho_));
    }
    return r;
}

// Gives one field's text on its own. The position is not looked at, just the width, so the field
// need not belong to a full table.
QString RegistroCnab::Campo(const CampoCnab& campo) const {
    QString r(campo.tamanho, Qt::Uninitialized);
    Escrever(campo, r.data());
    return r;
}

// `destino` must have room for `tamanho` characters. No terminator is written and the neighbouring
// fields are not touched.
void RegistroCnab::Escrever(const CampoCnab& campo, QChar* destino) const {
    const int n = campo.tamanho;
    auto nomeCampo = [&campo] { return QString::fromUtf8(campo.nome); };
    if (campo.literal != nullptr) {
        // An ASCII constant: a fixed value is copied as it is; any other kind reads it as text.
        const auto tamanho = static_cast<int>(std::strlen(campo.literal));
        if (campo.tipo == TipoCampoCnab::Fixo && tamanho == n) {
            for (int i = 0; i < n; ++i) {
                destino[i] = QChar(static_cast<char16_t>(campo.literal[i]));
            }
            return;
        }
        // A number given as digits that fit: zero-filled in place.
        if (campo.tipo == TipoCampoCnab::Num && tamanho <= n &&
            std::all_of(campo.literal, campo.literal + tamanho,
                        [](char c) { return c >= '0' && c <= '9'; })) {
            Preencher(destino, n - tamanho, QChar('0'));
            for (int i = 0; i < tamanho; ++i) {
                destino[n - tamanho + i] = QChar(static_cast<char16_t>(campo.literal[i]));
            }
            return;
        }
        // Other constants take the same path as text, including a fixed one of the wrong length,
        // which then raises the width error. Clearing `literal` in the copy is what ends the
        // recursion after one step.
        CampoCnab texto = campo;
        texto.texto = QString::fromLatin1(campo.literal);
        texto.literal = nullptr;
        Escrever(texto, destino);
        return;
    }
    // This raises in every case, so the code after a call to it is not reached and a partly
    // written number does not get out.
    auto naoCabe = [&](const QString& valor) {
        throw EFxBoleto(
            QStringLiteral("O campo %1 excede %2 posições: %3").arg(nomeCampo()).arg(n).arg(valor));
    };
    switch (campo.tipo) {
        case TipoCampoCnab::Alfa:
            EscreverTextoRemessa(campo.texto, n, removerAcentos_, destino);
            return;
        case TipoCampoCnab::Livre:
            EscreverTexto(campo.texto, n, destino);
            return;
        case TipoCampoCnab::Brancos:
            Preencher(destino, n, QChar(' '));
            return;
        case TipoCampoCnab::Zeros:
            Preencher(destino, n, QChar('0'));
            return;
        case TipoCampoCnab::Fixo:
            // A fixed value is neither padded nor cut: "1" in a field of two positions is an
            // error, not "01".
            if (campo.texto.size() != n) {
                throw EFxBoleto(QStringLiteral("O campo %1 do registro %2 pede %3 posições: %4")
                                    .arg(nomeCampo(), nome_)
                                    .arg(n)
                                    .arg(campo.texto));
            }
            std::copy(campo.texto.cbegin(), campo.texto.cend(), destino);
            return;
        case TipoCampoCnab::Num: {
            if (campo.temNumero) {
                // The sign is tested before the cast to unsigned, which would turn -1 into a huge
                // positive number.
                if (campo.numero < 0) {
                    throw EFxBoleto(QStringLiteral("O campo %1 não aceita valor negativo: %2")
                                        .arg(nomeCampo())
                                        .arg(campo.numero));
                }
                if (!EscreverNumero(static_cast<std::uint64_t>(campo.numero), n, destino)) {
                    naoCabe(QString::number(campo.numero));
                }
                return;
            }
            // A number given as text is measured after cleaning. If nothing is left, the loop has
            // nothing to refuse and the field is filled with zeros.
            const QString v = LimparValorCampo(campo.texto);
            if (v.size() > n) {
                naoCabe(v);
            }
            for (QChar c : v) {
                if (c.unicode() < '0' || c.unicode() > '9') {
                    throw EFxBoleto(
                        QStringLiteral("O campo %1 é numérico e recebeu: %2").arg(nomeCampo(), v));
                }
            }
            const int zeros = n - static_cast<int>(v.size());
            Preencher(destino, zeros, QChar('0'));
            std::copy(v.cbegin(), v.cend(), destino + zeros);
            return;
        }
        case TipoCampoCnab::Inscricao: {
            // Digits and capitals (small letters raised), right-aligned, zero-filled.
            auto caractere = [](char16_t u) -> char16_t {
                if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')) {
                    return u;
                }
                // Zero marks a character to skip, such as the dots, slash and hyphen of a
                // formatted document.
                return u >= 'a' && u <= 'z' ? static_cast<char16_t>(u - 32) : 0;
            };
            // Counting first gives the number of leading zeros without building a cleaned string.
            // "12.345.678/0001-95" has 14 valid characters, so a field of 15 gets one zero and
            // then 12345678000195. The second pass must use the same filter, or the count and the
            // characters written would differ.
            int validos = 0;
            for (QChar c : campo.texto) {
                validos += caractere(c.unicode()) != 0 ? 1 : 0;
            }
            if (validos > n) {
                QString v;
                for (QChar c : campo.texto) {
                    if (const char16_t u = caractere(c.unicode()); u != 0) {
                        v.append(QChar(u));
                    }
                }
                naoCabe(v);
            }
            const int zeros = n - validos;
            Preencher(destino, zeros, QChar('0'));
            int k = zeros;
            for (QChar c : campo.texto) {
                if (const char16_t u = caractere(c.unicode()); u != 0) {
                    destino[k++] = QChar(u);
                }
            }
            return;
        }
        case TipoCampoCnab::Valor: {
            // The amount is written as whole cents with no separator: 123.45 in 15 positions is
            // 000000000012345.
            const std::int64_t centavos = Centavos(campo.valorMonetario);
            if (centavos < 0) {
                throw EFxBoleto(QStringLiteral("O campo %1 não aceita valor negativo: %2")
                                    .arg(nomeCampo())
                                    .arg(centavos));
            }
            if (!EscreverNumero(static_cast<std::uint64_t>(centavos), n, destino)) {
                naoCabe(QString::number(centavos));
            }
            return;
        }
        case TipoCampoCnab::Data8:
        case TipoCampoCnab::Data6: {
            const int largura = campo.tipo == TipoCampoCnab::Data8 ? 8 : 6;
            // The width must match the type, since the parts below go to fixed offsets and would
            // leave positions unwritten or run past the field.
            if (n != largura) {
                throw EFxBoleto(QStringLiteral("O campo %1 do registro %2 pede %3 posições.")
                                    .arg(nomeCampo(), nome_)
                                    .arg(largura));
            }
            // Zero stands for no date, and negative values are treated the same way, so neither
            // reaches the calendar conversion.
            if (campo.data <= 0) {
                Preencher(destino, n, QChar('0'));
                return;
            }
            int ano = 0;
            int mes = 0;
            int dia = 0;
            platform::base::TDateTimeToDate(campo.data).getDate(&ano, &mes, &dia);
            // Day, month, year: 5 March 2024 is 05032024 in eight positions and 050324 in six,
            // where the century is lost.
            EscreverDoisDigitos(dia, destino);
            EscreverDoisDigitos(mes, destino + 2);
            if (largura == 8) {
                EscreverDoisDigitos(ano / 100, destino + 4);
                EscreverDoisDigitos(ano % 100, destino + 6);
            } else {
                EscreverDoisDigitos(ano % 100, destino + 4);
            }
            return;
        }
    }
}

}  // namespace banking
